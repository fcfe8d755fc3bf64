#include "controls/FlatEdit.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>

#include "controls/TypedInput.h"
#include "platform/TypedText.h"
#include "platform/Windows1250.h"

namespace {

const QColor FullFrame{0xF0, 0x8C, 0x00};

// The last guard: whatever reached the text by a way the edit does not filter itself leaves it
// again. Texts from the files pass unchanged: the code page's characters are all composed already.
class EncodableText : public QValidator {
public:
    EncodableText(QObject* parent, std::function<void()> refused)
        : QValidator(parent), m_refused(std::move(refused)) {}

    State validate(QString& input, int& position) const override {
        bool dropped = false;
        const QString kept = Windows1250::keepEncodable(input, Windows1250::LineSeparators::Drop, &dropped);
        if (kept != input) {
            const QString before =
                Windows1250::keepEncodable(input.left(position), Windows1250::LineSeparators::Drop);
            position = static_cast<int>(std::min(before.size(), kept.size()));
            input = kept;
        }
        if (dropped)
            m_refused();
        return Acceptable;
    }

private:
    std::function<void()> m_refused;
};

} // namespace

FlatEdit::FlatEdit(const QString& name, QWidget* parent, const QColor& textColor)
    : QLineEdit(parent), m_beep(&QApplication::beep) {
    setObjectName(name);
    setFrame(false);
    setTextMargins(1, 1, 1, 1); // inside the border
    FlatStyle::applyEditColors(this, textColor);
    setValidator(new EncodableText(this, [this] { refuse(); }));
    // The edit repaints only the text's part when the text changes; the border is repainted here.
    connect(this, &QLineEdit::textChanged, this, [this] { showFullness(); });
}

bool FlatEdit::isFull() const {
    return inputMask().isEmpty() && text().size() >= maxLength();
}

QColor FlatEdit::frameColor() const {
    return isFull() ? FullFrame : FlatStyle::SkyBlue;
}

// Repaints the border when the field has just become full, or is full no longer.
void FlatEdit::showFullness() {
    if (isFull() != m_shownFull)
        update();
}

void FlatEdit::setText(const QString& text) {
    QLineEdit::setText(text);
    home(false);
}

void FlatEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    m_shownFull = isFull();
    QPainter painter(this);
    painter.setPen(frameColor());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FlatEdit::refuse() const {
    if (m_beep)
        m_beep();
}

void FlatEdit::refuseOverflow(qsizetype inserted, qsizetype replaced) const {
    if (inputMask().isEmpty() && text().size() - replaced + inserted > maxLength())
        refuse();
}

TypedText::Insertion FlatEdit::fitAt(int position, const QString& typed) const {
    const QString shown = text();
    const QChar previous = position > 0 && position <= shown.size() ? shown.at(position - 1) : QChar();
    const TypedText::Insertion fitted = TypedText::fit(previous, typed, Windows1250::LineSeparators::Drop);
    // A key's control character (Backspace, Escape) goes in nowhere and takes no room.
    const auto goesIn =
        std::count_if(fitted.text.cbegin(), fitted.text.cend(), [](QChar c) { return c.isPrint(); });
    if (fitted.dropped)
        refuse();
    else if (goesIn > 0)
        refuseOverflow(goesIn, selectedText().size() + (fitted.replacesPrevious ? 1 : 0));
    return fitted;
}

// In place of the selection, or at the caret; a letter before them that took the typed marks is
// replaced by the joined letter. Nothing changes when all of it was refused.
void FlatEdit::putIn(const TypedText::Insertion& fitted) {
    if (fitted.text.isEmpty() && !fitted.replacesPrevious)
        return;
    if (fitted.replacesPrevious) {
        const int start = insertionStart();
        const int end = hasSelectedText() ? selectionEnd() : start;
        setSelection(start - 1, end - start + 1);
    }
    insert(fitted.text);
}

void FlatEdit::pasteFitted(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!pasted.isEmpty())
        putIn(fitAt(insertionStart(), pasted));
}

void FlatEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               event->key() == Qt::Key_Insert;
        pasteFitted(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (TypedInput::typesText(event)) {
        const TypedText::Insertion fitted = fitAt(insertionStart(), event->text());
        if (!TypedText::takenAsTyped(fitted, event->text())) {
            putIn(fitted);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void FlatEdit::inputMethodEvent(QInputMethodEvent* event) {
    TypedInput::passFitted(
        event, isReadOnly(), insertionStart(),
        [this](int position, const QString& typed) { return fitAt(position, typed); },
        [this](QInputMethodEvent* passed) { QLineEdit::inputMethodEvent(passed); });
}

// What is dropped has no letter before it to join: the drop's place is found only as it goes in.
void FlatEdit::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    bool refused = false;
    const QString kept = Windows1250::keepEncodable(dropped, Windows1250::LineSeparators::Drop, &refused);
    if (isReadOnly() || !refused) {
        QLineEdit::dropEvent(event);
        return;
    }
    refuse();
    if (kept.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData fitted;
    fitted.setText(kept);
    QDropEvent changed(event->position(), event->possibleActions(), &fitted, event->buttons(),
                       event->modifiers());
    changed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&changed);
    event->setDropAction(changed.dropAction());
    event->setAccepted(changed.isAccepted());
}

// The middle button pastes the selection where the desktop has one.
void FlatEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFitted(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The standard menu, its "Paste" filtered as Ctrl+V is.
void FlatEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // Qt connects the standard menu's "Paste" by the slot's name, so only that name undoes it.
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { pasteFitted(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
