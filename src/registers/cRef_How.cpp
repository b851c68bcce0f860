/*
 * Builds a six-box entry form over a RegisterWindow that owns a session for the description texts.
 * The constructor creates the boxes, lays them out under Thai captions and ties each one to a
 * column, and it ends with finishSetUp once all of them exist. ApplyEnglishCaptions then replaces
 * the captions by name and leaves boxes and columns alone.
 */
#include "registers/cRef_How.h"

#include "core/globals.h"
#include "registers/refhow.h"

#include <QLineEdit>
#include <QPushButton>

TRef_How::TRef_How(QWidget *parent)
    : RegisterWindow(std::make_unique<RegisterSession>(
                         descriptionTextRegister(),
                         SqlDialect::fromProvider(G.ProviderNo, SqlDialect::ReservedForm::Substr)),
                     parent)
{
    setWindowTitle(QStringLiteral(" ฉลาก / วิธีใช้ / เอกสารกำกับ"));
    DBEdit1 = newEdit(QStringLiteral("DBEdit1"), 5);
    DBEdit2 = newEdit(QStringLiteral("DBEdit2"), 100);
    DBEdit3 = newEdit(QStringLiteral("DBEdit3"), 100);
    DBEdit4 = newEdit(QStringLiteral("DBEdit4"), 100);
    DBEdit5 = newEdit(QStringLiteral("DBEdit5"), 100);
    DBEdit6 = newEdit(QStringLiteral("DBEdit6"), 40);
    layOutRows({{DBEdit1, QStringLiteral("รหัส"), {}},
                {DBEdit2, QStringLiteral("ประเภทการใช้งาน"), {}},
                {DBEdit3, QStringLiteral("ข้อความที่ 1 / ขนาด / ปริมาณ / น้อย"), {}},
                {DBEdit4, QStringLiteral("ข้อความที่ 2 / ขนาด / ปริมาณ / ปานกลาง"), {}},
                {DBEdit5, QStringLiteral("ข้อความที่ 3 / ขนาด / ปริมาณ / มาก"), {}},
                {DBEdit6, QStringLiteral("ข้อความที่ 4 / ความถี่ในการใช้งาน"), {}}});
    const char *columns[] = {"how_no", "how_type", "how_to1", "how_to2", "how_to3", "how_to4"};
    QLineEdit *boxes[] = {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6};
    // The two arrays pair up by index, so index 0 ties how_no to DBEdit1 and index 5 ties how_to4
    // to DBEdit6. A new column needs an entry in both arrays and a higher bound here.
    for (int i = 0; i < 6; ++i)
        addEntryBox(QLatin1String(columns[i]), boxes[i]);
    finishSetUp();
}

void TRef_How::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Reference How "));
    Button8->setText(QStringLiteral("&Save"));
    setTexts({{"Label_DBEdit1", "Assign Name"},
              {"Label_DBEdit2", "Assign Type "},
              {"Label_DBEdit3", "Assign Level 1"},
              {"Label_DBEdit4", "Assign Level 2"},
              {"Label_DBEdit5", "Assign Level 3"},
              {"Label_DBEdit6", "Assign Timming"}});
}
