#pragma once
// A shell on a throw-away copy of the application folder, with scripted messages and desktop
// services, for the tests that click through the shell's forms.
#include "common/project_document.h"
#include "gui/support/app_copy.h"
#include "gui/support/qt_application.h"
#include "gui/support/recording_results.h"
#include "model/project/project_model.h"
#include "platform/file_chooser.h"
#include "platform/scripted_messages.h"
#include "platform/scripted_shell_services.h"
#include "shell/shell.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace haldrix::test {

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture()
    {
        qtApplication();
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        document = std::make_unique<ProjectDocument>(std::move(model));
        shell = std::make_unique<Shell>(*document, messages, desktop, files);
    }
    ~ShellFixture() override { shell.reset(); }

    // Puts a recording results link in place of the results area.
    RecordingResults& recordResults()
    {
        auto link = std::make_unique<RecordingResults>(*shell);
        RecordingResults& recording = *link;
        shell->setResultsLink(std::move(link));
        return recording;
    }

    template <typename Widget>
    static Widget& control(QWidget& form, const char* name)
    {
        Widget* widget = form.findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name + " in " + form.objectName().toStdString());
        return *widget;
    }

    std::string lastTitle() const { return messages.shown.empty() ? "" : messages.shown.back().title; }
    std::string lastText() const { return messages.shown.empty() ? "" : messages.shown.back().text; }

    AppCopy app;
    ScriptedMessages messages;
    ScriptedShellServices desktop;
    ScriptedFileChooser files;
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<Shell> shell;
};

}  // namespace haldrix::test
