#include "definition/project_info_form.h"

#include "common/app_context.h"
#include "common/latin1.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace haldrix {

ProjectInfoForm::ProjectInfoForm(AppContext&)
{
    setWindowTitle("Project Information");
    auto* menu = new QMenuBar;
    buildingType_ = menu->addMenu("Building Type");
    buildingType_->menuAction()->setObjectName("Btype");
    buildingType_->setEnabled(false);
    static const char* const captions[boxCount] = {
        "Building type:", "Project name:",    "Description:",     "Location:",   "Design stage:",
        "Scheme number:", "Evaluation year:", "Rotation:",        "Floor area:", "Construction cost:",
        "Occupied days:", "Holidays:",        "Climate zone:",    "Energy code:"};
    auto* form = new QFormLayout;
    for (int i = 0; i < boxCount; ++i) {
        boxes_[i] = new QLineEdit;
        boxes_[i]->setObjectName(QString("projectid_%1").arg(i));
        boxes_[i]->setReadOnly(true);
        boxes_[i]->setMinimumWidth(boxes_[i]->fontMetrics().horizontalAdvance(QString(40, 'n')));
        form->addRow(captions[i], boxes_[i]);
    }
    auto* close = new QPushButton("<< Main Menu");
    close->setObjectName("okey");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(form);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void ProjectInfoForm::setBoxText(int box, const std::string& text)
{
    if (box >= 0 && box < boxCount)
        boxes_[box]->setText(fromLatin1(text));
}

void ProjectInfoForm::setFloorAreaText(const std::string& text)
{
    setBoxText(8, text);
}

void ProjectInfoForm::setEnergyCodeText(const std::string& text)
{
    boxes_[13]->setEnabled(true);
    setBoxText(13, text);
}

std::string ProjectInfoForm::boxText(int box) const
{
    return box >= 0 && box < boxCount ? toLatin1(boxes_[box]->text()) : std::string();
}

void ProjectInfoForm::setEnergyCodeColour(std::uint32_t colour)
{
    QPalette palette = boxes_[13]->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(colour));
    boxes_[13]->setPalette(palette);
}

void ProjectInfoForm::enableBuildingTypeMenu()
{
    buildingType_->setEnabled(true);
}

bool ProjectInfoForm::buildingTypeMenuEnabled() const
{
    return buildingType_->isEnabled();
}

void ProjectInfoForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

}  // namespace haldrix
