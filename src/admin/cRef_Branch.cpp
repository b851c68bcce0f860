/*
 * Shows and changes the branch code, which BranchCode reads and writes under the application
 * folder. The window moves between browsing and editing: Edit unlocks the code, Cancel reads the
 * stored code again and locks it, and a successful save ends the program.
 */
#include "admin/cRef_Branch.h"

#include "admin/branchcode.h"
#include "core/globals.h"
#include "platform/messages.h"
#include "platform/ui/programend.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TRef_Branch::TRef_Branch(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Ref_Branch"));
    setWindowTitle(QStringLiteral(" กำหนดสำนักงาน"));

    mCode = new QComboBox(this);
    mCode->setObjectName(QStringLiteral("ComBoBox1"));
    // Must come before the next call, since a combo box that is not editable has no line edit to
    // limit.
    mCode->setEditable(true);
    mCode->lineEdit()->setMaxLength(1);
    mEdit = namedButton("BtnEdit", QStringLiteral("แก้ไข"), this);
    mSave = namedButton("BtnSave", QStringLiteral("บันทึก"), this);
    mCancel = namedButton("BtnCancel", QStringLiteral("ยกเลิก"), this);
    mStates.addBrowsing({mEdit});
    mStates.addEditing({mCode, mSave, mCancel});
    connect(mEdit, &QPushButton::clicked, this, [this] { setEditing(true); });
    connect(mCancel, &QPushButton::clicked, this, [this] {
        showCode();
        setEditing(false);
    });
    connect(mSave, &QPushButton::clicked, this, &TRef_Branch::saveClicked);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {mEdit, mSave, mCancel})
        buttons->addWidget(b);
    auto *top = new QVBoxLayout(this);
    top->addWidget(mCode);
    top->addLayout(buttons);

    showCode();
    setEditing(false);
}

void TRef_Branch::showCode()
{
    QString error;
    const auto code = BranchCode::read(G.AppPath, &error);
    // A failed read is reported and leaves the box empty, because value_or() supplies an empty
    // text.
    if (!code)
        Messages::error(error);
    mCode->setEditText(code.value_or(QString()));
}

void TRef_Branch::setEditing(bool editing)
{
    mStates.setEditing(editing);
}

void TRef_Branch::saveClicked()
{
    // Trimming turns a single space into an empty code before it reaches write().
    const QString code = mCode->currentText().trimmed();
    QString error;
    SqlFailure failure = SqlFailure::Other;
    // On failure the window stays in editing mode with the typed code in place, so the save can be
    // tried again.
    if (!BranchCode::write(G.AppPath, code, &error, &failure)) {
        Messages::warning(BranchCode::saveFailedMessage(failure, error));
        return;
    }
    Messages::info(BranchCode::savedMessage(code));
    showCode();
    endProgram();
}
