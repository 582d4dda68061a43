/*
 * Keeps the window-sizing form's per-facade texts in step with the zoning model's window ratios
 * and projection factors. loadWindowSizer fills them once from the stored percentages and resets
 * the projection factors to their designed values. Every setter and reader calls it first, so any
 * access prepares the boxes. unloadWindowSizer clears the flag and the texts, so the next access
 * reloads them from the model.
 */
#include "model/project/window_sizer_boxes.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

namespace {

std::size_t at(int facade)
{
    // The callers index with .at, so a facade outside the arrays throws std::out_of_range.
    return static_cast<std::size_t>(facade);
}

}  // namespace

void loadWindowSizer(ProjectModel& model)
{
    WindowSizerBoxes& boxes = model.zoning.windowSizer;
    if (boxes.loaded)
        return;
    boxes.loaded = true;
    for (int f = 0; f < facadeCount; ++f) {
        const int percent = model.zoning.windowPercentByFacade[at(f)];
        boxes.percentTexts[at(f)] = signedText(percent);
        // Example: 40 percent gives a window ratio of 0.4.
        model.zoning.windowRatioByFacade[at(f)] = static_cast<float>(percent) / 100;
    }
    for (int f = 0; f < wallFacadeCount; ++f)
        model.zoning.projectionFactorTexts[at(f)] = designedProjectionFactors[f];
}

void unloadWindowSizer(ProjectModel& model)
{
    WindowSizerBoxes& boxes = model.zoning.windowSizer;
    boxes.loaded = false;
    boxes.percentTexts = {};
    for (int f = 0; f < wallFacadeCount; ++f)
        model.zoning.projectionFactorTexts[at(f)] = designedProjectionFactors[f];
}

void setWindowPercentText(ProjectModel& model, int facade, const std::string& text)
{
    loadWindowSizer(model);
    WindowSizerBoxes& boxes = model.zoning.windowSizer;
    boxes.percentTexts.at(at(facade)) = text;
    // The ratio follows the typed text at once: "35" gives 0.35.
    model.zoning.windowRatioByFacade.at(at(facade)) = static_cast<float>(numberOf(text) / 100);
}

std::string projectionFactorDigits(const std::string& text)
{
    std::string kept;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        // Keeps digits and only the first point: "1.2.3" becomes "1.23" if that is not above the
        // maximum. A digit that would push the value above maximumProjectionFactor is dropped.
        if (!digit && (c != '.' || kept.find('.') != std::string::npos))
            continue;
        if (digit && numberOf(kept + c) > maximumProjectionFactor)
            continue;
        kept += c;
    }
    return kept;
}

std::string overhangValueText(const std::string& projectionFactor)
{
    // A factor with no digits, such as "" or ".", is written as "0.".
    return projectionFactor.find_first_of("0123456789") == std::string::npos ? std::string("0.") : projectionFactor;
}

void setProjectionFactorText(ProjectModel& model, int facade, const std::string& text)
{
    loadWindowSizer(model);
    model.zoning.projectionFactorTexts.at(at(facade)) = projectionFactorDigits(text);
}

const std::string& projectionFactorText(ProjectModel& model, int facade)
{
    loadWindowSizer(model);
    return model.zoning.projectionFactorTexts.at(at(facade));
}

float windowRatio(ProjectModel& model, int facade)
{
    loadWindowSizer(model);
    return model.zoning.windowRatioByFacade.at(at(facade));
}

}  // namespace haldrix
