/*
 * Edits a Buddhist-era date as masked text and leaves all judging of that text to ThaiDateCheck,
 * so the silent and the reporting getters agree on what is valid.
 */
#include "platform/ui/thaidatebox.h"

#include "platform/messages.h"
#include "platform/ui/thaidatecheck.h"

#include <QKeyEvent>

ThaiDateBox::ThaiDateBox(bool english, QWidget *parent) : QLineEdit(parent), mEnglish(english)
{
    // Digits only, the separators fixed; blanks stand for what is not typed.
    setInputMask(QStringLiteral("99/99/9999; "));
    setDateText(EmptyThaiDate);
}

QString ThaiDateBox::dateText() const
{
    return displayText();
}

void ThaiDateBox::setDateText(const QString &text)
{
    setText(text);
    setCursorPosition(0);
}

DateValue ThaiDateBox::date() const
{
    return ThaiDateCheck::read(dateText()).date;
}

void ThaiDateBox::setDate(const DateValue &date)
{
    setDateText(DateToThaiText(date));
}

DateValue ThaiDateBox::checkedDate() const
{
    const ThaiDateCheck::Reading r = ThaiDateCheck::read(dateText());
    if (r.verdict != ThaiDateCheck::Verdict::Valid)
        Messages::info(ThaiDateCheck::message(r.verdict, mEnglish));
    return r.date;
}

void ThaiDateBox::step(int by)
{
    const int cursor = cursorPosition();
    // Without a valid date the box only takes today's date; the first key press does not step it.
    QDate d = date().value_or(QDate::currentDate());
    if (date()) {
        // Cursor 0 to 2 is the day, 3 to 5 the month, the rest the year. Month steps keep the date
        // real: 31/01/2567 goes up to 29/02/2567.
        if (cursor < 3)
            d = d.addDays(by);
        else if (cursor < 6)
            d = d.addMonths(by);
        else
            d = d.addYears(by);
    }
    setDate(d);
    // setDate() puts the cursor at 0; restoring it lets repeated presses move the same part.
    setCursorPosition(cursor);
}

void ThaiDateBox::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
