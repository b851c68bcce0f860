#include "documents/salelineeditor.h"

SaleLineEditor::SaleLineEditor(const DocumentContext &ctx, QWidget *parent) : QFrame(parent), mCtx(ctx)
{
    hide();
}

void SaleLineEditor::openForAdd(const SaleLineSetup &)
{
    mMode = Mode::Add;
    show();
}

void SaleLineEditor::openForEdit(const SaleLineSetup &, qint64)
{
    mMode = Mode::Edit;
    show();
}

void SaleLineEditor::cancel()
{
    mMode = Mode::Normal;
    hide();
    emit closed();
}
