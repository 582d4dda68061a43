#include "weather/format_sample_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_document.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "weather/weather_viewer_form.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace haldrix {

namespace {

struct Sample {
    const char* file;
    const char* caption;
};

Sample sampleOf(int item)
{
    switch (item) {
    case 1: return {"\\Helpinfo\\tmy2.txt", "Example of TMY2 format"};
    case 2: return {"\\Helpinfo\\wyec2.txt", "Example of WYEC2 format"};
    case 3: return {"\\Helpinfo\\iwec.txt", "Example of IWEC format"};
    default: return {"\\Helpinfo\\custom.txt", "Example of Custom format"};
    }
}

}  // namespace

FormatSampleForm::FormatSampleForm(AppContext& context) : context_(context)
{
    setWindowTitle("Weather File Format");
    text_ = fixedTextBox("Sample weather file");
    QPushButton* ok = namedButton("OK", "OK");
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    const QFontMetrics metrics(text_->font());
    resize(metrics.horizontalAdvance(QString(100, 'M')) + 60, metrics.lineSpacing() * 30 + 80);
}

void FormatSampleForm::showSample(int item)
{
    const Sample sample = sampleOf(item);
    std::vector<std::string> lines;
    try {
        lines = readTextLines(paths::appFile(context_.document().model().appPath, sample.file));
    } catch (const FileError& error) {
        ShowErrorMessage(error);
        return;
    }
    text_->setPlainText(linesText(lines));
    setWindowTitle(QString::fromLatin1(sample.caption));
    centreOnScreen(*this);
    present(*this);
}

QString FormatSampleForm::text() const
{
    return text_->toPlainText();
}

}  // namespace haldrix
