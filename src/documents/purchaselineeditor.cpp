#include "documents/purchaselineeditor.h"

// Placeholder until the editor's boxes exist: it only shows and hides.
PurchaseLineEditor::PurchaseLineEditor(const DocumentContext &ctx, QWidget *parent)
    : QFrame(parent)
    , mCtx(ctx)
{
}

void PurchaseLineEditor::openForAdd(const PurchaseLineSetup &setup)
{
    mSetup = setup;
    mMode = Mode::Add;
    show();
}

void PurchaseLineEditor::openForEdit(const PurchaseLineSetup &setup, qint64)
{
    mSetup = setup;
    mMode = Mode::Edit;
    show();
}

void PurchaseLineEditor::cancel()
{
    mMode = Mode::Normal;
    hide();
    emit closed();
}
