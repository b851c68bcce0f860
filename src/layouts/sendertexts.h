#pragma once

#include <QString>
#include <QStringList>

// The sender and recipient lines of the envelope and the member cards.

// Envelope sender, from the first row of the settings table: the trimmed
// office name, and the address pieces joined by one blank, each taken only
// when it is not blank after trimming.
QString envelopeOfficeName(const QString &ofName);
QString envelopeOfficeAddress(const QString &add1, const QString &add2, const QString &add4,
                              const QString &zip);
// Envelope recipient: name, address line 1, address line 2, and
// province + " " + postal code, each on its own line whatever it holds.
QStringList envelopeRecipientLines(const QString &name, const QString &add1, const QString &add2,
                                   const QString &province, const QString &zip);

// The office of the settings row, as the sender lines take it.
struct SenderOffice
{
    QString name, add1, add2, add4, zip, tel, fax, email;
};

// Member card sender texts, made from the office when the student register is
// created.
struct CardSender
{
    QString name;    // trimmed OF_NAME + " "
    QString address; // trimmed OF_ADD1, OF_ADD2, OF_ADD4, OF_ZIP, each + " ", blank ones too
    QString contact; // "Tel. ", " Fax. ", " Email : " + each office value that is not empty

    static CardSender from(const SenderOffice &office);
};
