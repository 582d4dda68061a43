#include "definition/catalog_widgets.h"

#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/app_context.h"
#include "common/common_messages.h"
#include "common/form_geometry.h"
#include "definition/catalog_header.h"
#include "definition/key_filter.h"
#include "definition/menu_items.h"
#include "platform/shell_services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace haldrix {

namespace {

// A column heading: it wraps to its column's width and asks for no more than its longest word.
class HeadingLabel : public QLabel {
public:
    QSize sizeHint() const override { return {minimumWidth(), QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

CatalogMenus addCatalogMenus()
{
    CatalogMenus menus;
    menus.bar = new QMenuBar;
    QMenu* edit = addNamedMenu(*menus.bar, "Edit", "ed");
    menus.copy = addNamedItem(*edit, "Copy", "edit_1");
    menus.copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    menus.paste = addNamedItem(*edit, "Paste", "edit_2");
    menus.paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    menus.tutorial = addNamedItem(*addNamedMenu(*menus.bar, "Help", "hlp"), "Tutorial", "help");
    return menus;
}

CatalogButtons catalogButtons()
{
    return {namedButton("OK ", "OK"), namedButton("Update Database", "Command1"), namedButton("Cancel", "Command2")};
}

bool takeCatalogKey(AppContext& context, bool numberColumn, char key)
{
    if (!numberColumn || isCatalogNumericKey(key))
        return true;
    context.shell().beep();
    ShowNumericValueMessage();
    return false;
}

void presentCatalogForm(QWidget& form)
{
    form.ensurePolished();
    if (form.layout())
        form.layout()->activate();
    const QRect area = form.screen() ? form.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize hint = form.sizeHint().expandedTo(form.minimumSizeHint());
    const int width = std::min(hint.width(), area.width());
    const int height = form.hasHeightForWidth() ? std::max(form.heightForWidth(width), hint.height()) : hint.height();
    form.resize(width, std::min(height, area.height()));
    centreOnScreen(form);
    present(form);
}

CatalogHeaderView::CatalogHeaderView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto addBox = [&](const char* caption, const char* labelName, const char* boxName, int characters) {
        auto* label = named(new QLabel(caption), labelName);
        auto* box = named(new QLineEdit, boxName);
        box->setReadOnly(true);
        box->setAccessibleName(caption);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(characters, 'M')));
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box, characters);
        return box;
    };
    type_ = addBox("Bldg Type", "BldgLabel", "Btype", 16);
    category_ = addBox("Category", "Category", "Cat", 9);
    zone_ = addBox("Climate Zone", "ClimZone", "CZone", 3);
    code_ = named(new QLabel, "Code");
    layout->addWidget(code_);
}

void CatalogHeaderView::show(const CatalogHeader& header)
{
    for (auto [box, text] : {std::pair{type_, &header.buildingType}, std::pair{category_, &header.category},
                             std::pair{zone_, &header.climateZone}}) {
        box->setText(fromLatin1(*text));
        box->setCursorPosition(0);
        // The whole text shows: the box is at least as wide as it.
        box->setMinimumWidth(std::max(box->minimumWidth(), box->fontMetrics().horizontalAdvance(box->text()) + 16));
    }
    code_->setText(fromLatin1(header.codeLine));
    QPalette palette = code_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(0xFF000000u | header.codeColour));
    code_->setPalette(palette);
}

CatalogCell::CatalogCell(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);  // its Paste would bypass the key filter
}

void CatalogCell::showText(const std::string& text)
{
    const QString shown = fromLatin1(text);
    if (this->text() != shown)
        setText(shown);
    setCursorPosition(0);
}

QSize CatalogCell::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    return {std::max(preferredWidth_, minimumWidth()), hint.height()};
}

void CatalogCell::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        emit copyWanted();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit pasteWanted();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CatalogCell::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focused();
}

void CatalogCell::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit focused();  // the cell is the active one even when it had the focus already
}

CatalogGrid::CatalogGrid(std::vector<Column> columns, int rows, const char* headingPrefix, int scrollMax,
                         QWidget* parent)
    : QWidget(parent), columns_(std::move(columns)), rows_(rows)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(0);
    const QFontMetrics metrics(font());
    for (int c = 0; c < columnCount(); ++c) {
        const Column& column = columns_[static_cast<std::size_t>(c)];
        QLabel* heading = named(new HeadingLabel, QString("%1_%2").arg(headingPrefix).arg(c).toLatin1().constData());
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        headings_.push_back(heading);
        layout->addWidget(heading, 0, c);
        layout->setColumnStretch(c, column.stretches ? 1 : 0);
    }
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            const Column& column = columns_[static_cast<std::size_t>(c)];
            auto* box = named(new CatalogCell, QString("%1_%2").arg(column.name).arg(r).toLatin1().constData());
            box->setMinimumWidth(metrics.horizontalAdvance(QString(column.widthCharacters, '0')) + 8);
            box->setPreferredWidth(
                metrics.horizontalAdvance(QString(std::max(column.widthCharacters, column.preferredCharacters), '0')) + 8);
            new KeyFilter(box, [this, box, r, c](char key) {
                return box->isReadOnly() || !hooks_.key || hooks_.key(r, c, key);
            });
            connect(box, &QLineEdit::textEdited, this, [this, r, c](const QString& text) {
                if (hooks_.edited)
                    hooks_.edited(r, c, toLatin1(text));
            });
            connect(box, &CatalogCell::focused, this, [this, r, c] {
                if (hooks_.focused)
                    hooks_.focused(r, c);
            });
            connect(box, &CatalogCell::copyWanted, this, [this] {
                if (hooks_.copy)
                    hooks_.copy();
            });
            connect(box, &CatalogCell::pasteWanted, this, [this] {
                if (hooks_.paste)
                    hooks_.paste();
            });
            cells_.push_back(box);
            layout->addWidget(box, r + 1, c);
        }
    }
    scroll_ = named(new QScrollBar(Qt::Vertical), "envscroll");
    scroll_->setRange(1, scrollMax);
    scroll_->setPageStep(1);
    scroll_->setValue(1);
    scroll_->setAccessibleName("Scroll the rows");
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        if (hooks_.scrolled)
            hooks_.scrolled(value);
    });
    layout->addWidget(scroll_, 1, columnCount(), rows_, 1);
}

CatalogCell& CatalogGrid::cell(int row, int column) const
{
    return *cells_.at(static_cast<std::size_t>(row * columnCount() + column));
}

QLabel& CatalogGrid::heading(int column) const
{
    return *headings_.at(static_cast<std::size_t>(column));
}

void CatalogGrid::scrollToTop()
{
    const QSignalBlocker quiet(scroll_);
    scroll_->setValue(1);
}

void CatalogGrid::setHeadings(const std::vector<QString>& texts)
{
    // A grid gives its heading row the height of one line; the row takes the height the longest
    // heading needs wrapped in its column's narrowest width.
    int height = 0;
    for (int c = 0; c < columnCount() && c < static_cast<int>(texts.size()); ++c) {
        QLabel& label = heading(c);
        const QString& text = texts[static_cast<std::size_t>(c)];
        label.setText(text);
        int longestWord = 0;
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, label.fontMetrics().horizontalAdvance(word));
        label.setMinimumWidth(longestWord + 4);  // a word is never cut
        const int width = std::max(cell(0, c).minimumWidth(), label.minimumWidth());
        height = std::max(height, label.heightForWidth(width));
    }
    static_cast<QGridLayout*>(layout())->setRowMinimumHeight(0, height);
}

}  // namespace haldrix
