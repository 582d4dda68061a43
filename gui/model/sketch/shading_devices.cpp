#include "model/sketch/shading_devices.h"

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

MergedShading mergeShading(const std::string& stored, const std::string& before, const std::string& now)
{
    MergedShading merged{stored, {}};
    if (before == now)
        return merged;
    const auto kept = blankSeparatedWords(stored), was = blankSeparatedWords(before), is = blankSeparatedWords(now);
    if (kept.size() != deviceCount || was.size() != deviceCount || is.size() != deviceCount) {
        const std::string mine = devicesText(stored);
        if (mine != devicesText(before) && mine != devicesText(now))
            merged.replaced.emplace_back(mine, devicesText(now));
        merged.text = now;
        return merged;
    }
    // From the last device to the first, so that the places of the devices before stay.
    for (std::size_t d = deviceCount; d-- > 0;) {
        if (was[d] == is[d] || kept[d] == is[d])
            continue;
        if (kept[d] != was[d])
            merged.replaced.emplace(merged.replaced.begin(), std::string(kept[d]), std::string(is[d]));
        merged.text.replace(static_cast<std::size_t>(kept[d].data() - stored.data()), kept[d].size(), is[d]);
    }
    return merged;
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
        const bool overhang = std::toupper(static_cast<unsigned char>(mine[2].front())) == 'T';
        devices.push_back((overhang ? "overhang " : "shade ") + std::string(mine[2]));
    }
    return devices;
}

}  // namespace haldrix
