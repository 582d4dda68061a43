/*
 * Reads a surface's shading-device line word by word and judges each device. readShadingDevices
 * checks that each word within the first kFreeFormWidth characters has the letters-then-number
 * shape. It turns the word into a ShadingDevice, files the first three in devices, and keeps only
 * the first later word that gives a device. firstFault then checks the kept devices through
 * deviceFault and deviceRange.
 */
#include "input_rules/shading_devices.h"

#include "input_rules/coded_values.h"
#include "input_rules/number_rules.h"

#include <cmath>

namespace input_rules {

namespace {

std::size_t letterCount(std::string_view word)
{
    std::size_t letters = 0;
    while (letters < word.size() && isTextCharacter(word[letters]))
        ++letters;
    return letters;
}

ShadingDevice deviceOf(std::string_view word, const Word& at)
{
    const std::size_t letters = letterCount(word);
    ShadingDevice device;
    device.word = at;
    device.letters = word.substr(0, letters);
    device.letter = letters > 0 ? upperCase(word[0]) : ' ';
    // A word with no number after its letters reads value 0 through freeNumber.
    device.value = static_cast<float>(freeNumber(word.substr(letters)));
    return device;
}

bool givesDevice(const ShadingDevice& device)
{
    // Example: "NN.5" gives a device because it has two letters; "N.5" and "T0" do not.
    return device.value != 0.0f && !(device.letters.size() == 1 && device.letter == 'N');
}

}  // namespace

bool isLetteredWord(std::string_view word)
{
    const std::size_t letters = letterCount(word);
    // With no letters the word may be several numbers ("5-3"), and freeNumber reads only the
    // first.
    if (letters == 0)
        return isNumbers(word);
    const std::string_view number = word.substr(letters);
    return number.empty() || numberLength(number, true) == number.size();
}

const ValueRange& deviceRange(char letter)
{
    return upperCase(letter) == 'T' ? ranges::kOverhangProjectionFactor : ranges::kShadingValue;
}

DeviceFault deviceFault(const ShadingDevice& device)
{
    if (device.value == 0.0f)
        return DeviceFault::None;
    // letter is already upper case, so "t.5" passes; a number with no letters, such as ".5", fails
    // here.
    if (device.letters.size() != 1 || std::string_view("NFTLR").find(device.letter) == std::string_view::npos)
        return DeviceFault::Letter;
    // N takes any number.
    if (device.letter != 'N' && !deviceRange(device.letter).holds(device.value))
        return DeviceFault::Range;
    return DeviceFault::None;
}

std::optional<ShadingDevice> ShadingDevices::firstFault() const
{
    if (!readable())
        return std::nullopt;
    for (int i = 0; i < count; ++i)
        if (deviceFault(devices[static_cast<std::size_t>(i)]) != DeviceFault::None)
            return devices[static_cast<std::size_t>(i)];
    // extra is a fault whenever it is set.
    return extra;
}

ShadingDevices readShadingDevices(std::string_view text)
{
    ShadingDevices read;
    const std::string_view line = text.substr(0, std::min(text.size(), kFreeFormWidth));
    read.pastLine = text.size() > kFreeFormWidth &&
                    findWord(text.substr(kFreeFormWidth), [](std::string_view, const Word&) { return true; });
    findWord(line, [&read](std::string_view word, const Word& at) {
        if (!isLetteredWord(word)) {
            read.unreadable = at;
            return true;
        }
        const ShadingDevice device = deviceOf(word, at);
        // Reading goes on after an infinite value, and only the first such word is kept.
        if (!std::isfinite(device.value) && !read.beyondRange)
            read.beyondRange = at;
        if (at.index <= 3)
            read.devices[static_cast<std::size_t>(read.count++)] = device;
        else if (!read.extra && givesDevice(device))
            read.extra = device;
        return false;
    });
    return read;
}

}  // namespace input_rules
