#pragma once

#include <QComboBox>

// A combo box of a register's entry page. Read-only while browsing (its text
// cannot change, its list does not open), and it tells when its list closes,
// which moves the focus on in the party registers.
class RegisterComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit RegisterComboBox(bool editable, QWidget *parent = nullptr);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return mReadOnly; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void listClosed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool mReadOnly = false;
};
