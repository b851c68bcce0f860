#include "documents/cfsuit.h"

Tfsuit::Tfsuit(const DocumentContext &ctx, int kind, const QString &docNo, const QString &today,
               QWidget *parent)
    : QDialog(parent), mCtx(ctx), mKind(kind), mDocNo(docNo), mToday(today)
{
}
