#include "model/sketch/shading_merge.h"

#include "model/text/text_layer.h"

#include <cctype>

namespace haldrix {

namespace {

constexpr std::size_t deviceCount = 3;

// The devices of a text, one blank between them.
std::string devicesText(const std::string& text)
{
    std::string devices;
    for (std::string_view word : blankSeparatedWords(text))
        devices += (devices.empty() ? "" : " ") + std::string(word);
    return devices;
}

}  // namespace

std::string mergeShading(const std::string& stored, const std::string& before, const std::string& now)
{
    if (before == now)
        return stored;
    const auto kept = blankSeparatedWords(stored), was = blankSeparatedWords(before), is = blankSeparatedWords(now);
    if (kept.size() != deviceCount || was.size() != deviceCount || is.size() != deviceCount)
        return devicesText(stored) == devicesText(before) ? now : stored;
    // From the last device to the first, so that the places of the devices before stay.
    std::string merged = stored;
    for (std::size_t d = deviceCount; d-- > 0;)
        if (was[d] != is[d] && kept[d] == was[d])
            merged.replace(static_cast<std::size_t>(kept[d].data() - stored.data()), kept[d].size(), is[d]);
    return merged;
}

bool usersDeviceNowDrawn(const std::string& stored, const std::string& before, const std::string& now)
{
    if (before == now)
        return false;
    const auto kept = blankSeparatedWords(stored), was = blankSeparatedWords(before), is = blankSeparatedWords(now);
    if (kept.size() != deviceCount || was.size() != deviceCount || is.size() != deviceCount)
        return devicesText(stored) != devicesText(before) && devicesText(stored) == devicesText(now);
    for (std::size_t d = 0; d < deviceCount; ++d)
        if (was[d] != is[d] && kept[d] != was[d] && kept[d] == is[d])
            return true;
    return false;
}

int devicesDiffering(const std::string& a, const std::string& b)
{
    const auto first = blankSeparatedWords(a), second = blankSeparatedWords(b);
    if (first.size() != deviceCount || second.size() != deviceCount)
        return devicesText(a) == devicesText(b) ? 0 : static_cast<int>(deviceCount);
    int differing = 0;
    for (std::size_t d = 0; d < deviceCount; ++d)
        differing += first[d] != second[d] ? 1 : 0;
    return differing;
}

std::vector<std::string> usersShadingDevices(const std::string& stored, const std::string& drawn)
{
    const auto mine = blankSeparatedWords(stored), given = blankSeparatedWords(drawn);
    if (mine.size() != deviceCount || given.size() != deviceCount) {
        const std::string devices = devicesText(stored);
        if (devices == devicesText(drawn))
            return {};
        return {"shading " + devices};
    }
    std::vector<std::string> devices;
    if (mine[0] != given[0] || mine[1] != given[1])
        devices.push_back("fins " + std::string(mine[0]) + " " + std::string(mine[1]));
    if (mine[2] != given[2]) {
        const auto code = [](std::string_view device) { return std::toupper(static_cast<unsigned char>(device.front())); };
        if (code(mine[2]) == 'T')
            devices.push_back("overhang " + std::string(mine[2]));
        else if (code(mine[2]) == 'F')
            devices.push_back("shade " + std::string(mine[2]));
        else
            devices.push_back(code(given[2]) == 'F' ? "no shade" : "no overhang");
    }
    return devices;
}

}  // namespace haldrix
