/*
 * Builds an entry window for mixed-sale groups on the RegisterWindow base: the constructor makes
 * the boxes, ties them to their columns and then calls finishSetUp. The group has three quantity
 * levels that may not fall from one to the next. While a record is being added, a level typed
 * first is copied down, and boxLeft checks the order when a level box is left. Captions start in
 * Thai until ApplyEnglishCaptions replaces them.
 */
#include "registers/cfscale_mix.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "registers/scalemix.h"

#include <QLineEdit>
#include <QPushButton>

Tfscale_mix::Tfscale_mix(QWidget *parent)
    : RegisterWindow(std::make_unique<MixedSaleGroupSession>(
                         SqlDialect::fromProvider(G.ProviderNo, SqlDialect::ReservedForm::Substr)),
                     parent)
{
    setWindowTitle(QStringLiteral(" จำนวนสินค้าที่ขายแบบคละ"));
    DBEdit1 = newEdit(QStringLiteral("DBEdit1"), 5);
    DBEdit2 = newEdit(QStringLiteral("DBEdit2"), 15);
    DBEdit3 = newEdit(QStringLiteral("DBEdit3"), 15);
    DBEdit4 = newEdit(QStringLiteral("DBEdit4"), 15);
    DBEdit5 = newEdit(QStringLiteral("DBEdit5"), 15);
    DBEdit6 = newEdit(QStringLiteral("DBEdit6"), 15);
    DBEdit7 = newEdit(QStringLiteral("DBEdit7"), 15);
    DBEdit8 = newEdit(QStringLiteral("DBEdit8"), 40);
    layOutRows({{DBEdit1, QStringLiteral("รหัสกลุ่ม"), {}},
                {DBEdit2, QStringLiteral("ระดับที่ 1"), QStringLiteral("จำนวน >= ")},
                {DBEdit4, QStringLiteral("ระดับที่ 2"), QStringLiteral("จำนวน >=")},
                {DBEdit6, QStringLiteral("ระดับที่ 3"), QStringLiteral("จำนวน >=")},
                {DBEdit8, QStringLiteral("ชื่อกลุ่มสินค้า"), {}}});
    // Hidden and read-only, yet still tied to the pro_price columns below.
    for (QLineEdit *price : {DBEdit3, DBEdit5, DBEdit7}) {
        price->hide();
        price->setReadOnly(true);
    }

    addEntryBox(QStringLiteral("pro_mix"), DBEdit1);
    addEntryBox(QStringLiteral("pro_qty1"), DBEdit2);
    addEntryBox(QStringLiteral("pro_qty2"), DBEdit4);
    addEntryBox(QStringLiteral("pro_qty3"), DBEdit6);
    addEntryBox(QStringLiteral("attrib"), DBEdit8);
    addEntryBox(QStringLiteral("pro_price1"), DBEdit3, false);
    addEntryBox(QStringLiteral("pro_price2"), DBEdit5, false);
    addEntryBox(QStringLiteral("pro_price3"), DBEdit7, false);

    // While adding, each level starts as the one before.
    connect(DBEdit2, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (entryState() == EntryState::Add)
            DBEdit4->setText(t);
    });
    // Listens to textChanged, not textEdited, because the setText above does not emit textEdited.
    // Typing 10 in level 1 sets level 2 to 10, and that change sets level 3 to 10.
    connect(DBEdit4, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (entryState() == EntryState::Add)
            DBEdit6->setText(t);
    });
    finishSetUp();
}

void Tfscale_mix::boxLeft(QWidget *box)
{
    if (entryState() == EntryState::Normal)
        return;
    // Level 2 is held against level 1 and level 3 against level 2; for another box there is
    // nothing to compare, and the cast pointer below goes unused.
    QLineEdit *previous = box == DBEdit4 ? DBEdit2 : box == DBEdit6 ? DBEdit4 : nullptr;
    auto *level = static_cast<QLineEdit *>(box);
    if (previous && !levelNotBelow(level->text(), previous->text())) {
        Messages::warning(levelOrderMessage());
        level->setFocus();
    }
}

void Tfscale_mix::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Promotion Price "));
    Button8->setText(QStringLiteral("&Post"));
    // The keys are the box names with Label_ or Note_ in front.
    setTexts({{"Label_DBEdit1", "Product Group No."},
              {"Label_DBEdit2", "Level 1"},
              {"Label_DBEdit4", "Level 2"},
              {"Label_DBEdit6", "Level 3"},
              {"Note_DBEdit2", "QTY >="},
              {"Note_DBEdit4", "QTY >="},
              {"Note_DBEdit6", "QTY >="},
              {"Label_DBEdit8", "Product Group Name"}});
}
