#pragma once

#include "platform/barcode/barcodeencoding.h"

#include <QWidget>

// Shows one code as a barcode on a window (the product register's barcode
// box). For EAN-13 the widget normalises the code it is given, and code()
// gives that back (Ean13::withCheckDigit): twelve digits gain the check
// digit, thirteen or more get the right check digit as the thirteenth and keep
// their length. A code that cannot be encoded is
// kept as given, error() says why and the widget shows that text.
class BarcodeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BarcodeWidget(QWidget *parent = nullptr);

    void setSymbology(Symbology symbology);
    Symbology symbology() const { return mSymbology; }
    void setCode(const QString &code);
    QString code() const { return mCode; }
    QString error() const { return mEncoding.error; }
    void setShowText(bool show);

    QSize sizeHint() const override;

signals:
    void codeChanged(const QString &code);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void encode();

    Symbology mSymbology = Symbology::Ean13;
    QString mGiven;
    QString mCode;
    bool mShowText = true;
    BarcodeEncoding mEncoding;
};
