#pragma once

#include "platform/text/thaidate.h"

#include <QLineEdit>

// The date box of the document dates and the report periods. It shows and
// takes "dd/mm/yyyy" with the Buddhist year (Gregorian + 543), the empty
// date as "  /  /    ". Up and Down move the part under the cursor (day,
// month or year) one step later or earlier; a box without a valid date
// starts from today. There is no calendar pop-up: Qt's calendar has no
// Buddhist era and would show the Gregorian year.
class ThaiDateBox : public QLineEdit
{
    Q_OBJECT
public:
    // `english` picks the language of the messages.
    explicit ThaiDateBox(bool english, QWidget *parent = nullptr);

    // The text as shown, always 10 characters: what the date columns store.
    QString dateText() const;
    // A stored date text; a longer text is cut, a shorter one left blank.
    void setDateText(const QString &text);

    // The date shown; no date for an empty, incomplete or wrong text.
    // Silent.
    DateValue date() const;
    void setDate(const DateValue &date);
    bool hasValidDate() const { return date().has_value(); }

    // The date shown, or no date after telling the user why: incomplete
    // (an empty box too) or wrong.
    DateValue checkedDate() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void step(int by);

    bool mEnglish;
};
