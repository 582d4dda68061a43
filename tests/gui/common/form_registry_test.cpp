// The form pattern: a form names itself, takes the application context, names its controls as the
// forms' texts name them, and shows its boxes through the context's message service. The registry
// loads each form once, on first use, without showing it.
#include "common/app_context.h"
#include "common/form_registry.h"
#include "common/project_document.h"
#include "gui/support/qt_application.h"
#include "platform/file_chooser.h"
#include "platform/installed_services.h"
#include "platform/messages.h"
#include "support/scoped_services.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace haldrix {
namespace {

// The counter is global and other tests also construct SampleForm, so the test that counts loads
// sets it back to zero before it starts.
int sampleFormsLoaded = 0;

class SampleForm : public QWidget {
public:
    // The registry files the form under this name. The first test finds the form by "sampleform"
    // and also sees that name as the form's object name.
    static constexpr const char* formName = "sampleform";
    explicit SampleForm(AppContext& context) : context_(context)
    {
        ++sampleFormsLoaded;
        auto* layout = new QVBoxLayout(this);
        auto* box = new QLineEdit(this);
        box->setObjectName("Text1_3");  // element 3 of the control array Text1
        auto* ok = new QPushButton("OK", this);
        ok->setObjectName("okbutton");
        layout->addWidget(box);
        layout->addWidget(ok);
        // The box goes through the context's message service, so a test with scripted services
        // records its text instead of putting up a real dialog.
        connect(ok, &QPushButton::clicked, this, [this, box] {
            context_.messages().box("Saved " + box->text().toStdString(), "Done", MessageButtons::Ok,
                                    MessageIcon::None);
        });
    }

private:
    AppContext& context_;
};

// A form whose loading touches another form, as the start-up form loads the main menu.
class LoadingForm : public QWidget {
public:
    static constexpr const char* formName = "loadingform";
    // Asking for SampleForm inside this constructor loads it as a side effect, and the registry
    // keeps it afterwards.
    explicit LoadingForm(AppContext& context) { context.forms().form<SampleForm>(); }
};

class SelfLoadingForm : public QWidget {
public:
    static constexpr const char* formName = "selfloading";
    // The form asks for itself while it is still being built. The registry must throw a
    // std::logic_error that names "selfloading" instead of recursing.
    explicit SelfLoadingForm(AppContext& context) { context.forms().form<SelfLoadingForm>(); }
};

class FormRegistryTest : public ::testing::Test {
protected:
    // Creates the Qt application before any test body builds a form's widgets.
    FormRegistryTest() { test::qtApplication(); }

    test::ScopedServices services;
    ProjectDocument document;
    // The context is declared after the services and the document, so both are constructed before
    // it and can be handed to it.
    AppContext context{document, services.messages, services.shell, services.files};
};

TEST_F(FormRegistryTest, AFormIsLoadedOnceOnFirstUseWithoutBeingShown)
{
    sampleFormsLoaded = 0;
    FormRegistry& forms = context.forms();
    EXPECT_FALSE(forms.isLoaded<SampleForm>());
    EXPECT_EQ(forms.find("sampleform"), nullptr);
    SampleForm& form = forms.form<SampleForm>();
    // A second request returns the same object and does not construct it again, as the count of 1
    // confirms.
    EXPECT_EQ(&forms.form<SampleForm>(), &form);
    EXPECT_EQ(sampleFormsLoaded, 1);
    EXPECT_EQ(form.objectName(), "sampleform");
    // Loading builds the form but does not show it.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(forms.find("sampleform"), &form);
}

TEST_F(FormRegistryTest, TestsFindControlsByNameAndScriptTheBoxes)
{
    QWidget* form = &context.forms().form<SampleForm>();
    auto* box = form->findChild<QLineEdit*>("Text1_3");
    auto* ok = form->findChild<QPushButton*>("okbutton");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(ok, nullptr);
    box->setText("Tower");
    // click() emits clicked synchronously, so the box is already recorded when the next assertion
    // runs.
    ok->click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Saved Tower");
}

TEST_F(FormRegistryTest, LoadingAFormMayLoadAnotherButNeverItself)
{
    context.forms().form<LoadingForm>();
    EXPECT_TRUE(context.forms().isLoaded<SampleForm>());
    // A try/catch is used instead of EXPECT_THROW so the exception's message can be checked for
    // the form's name.
    try {
        context.forms().form<SelfLoadingForm>();
        FAIL() << "a form that asks for itself while loading must fail";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("selfloading"), std::string::npos) << e.what();
    }
    // The failed load leaves no entry behind in the registry.
    EXPECT_FALSE(context.forms().isLoaded<SelfLoadingForm>());
}

TEST(AppContext, ItsServicesAreTheProcessServicesWhileItLives)
{
    test::qtApplication();
    ProjectDocument document;
    ScriptedMessages boxes;
    ScriptedShellServices shell;
    ScriptedFileChooser files;
    {
        AppContext context(document, boxes, shell, files);
        EXPECT_EQ(&messages(), &context.messages());
        EXPECT_EQ(&shellServices(), &context.shell());
        EXPECT_EQ(&context.document(), &document);
        EXPECT_EQ(&context.files(), &files);
    }
    // Once the context is destroyed, no message service is installed, and the process-wide
    // accessor throws NoServiceInstalled.
    EXPECT_THROW(messages(), NoServiceInstalled);
}

}  // namespace
}  // namespace haldrix
