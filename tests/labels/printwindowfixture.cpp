/*
 * Adds product rows for the window tests, and finds and closes previews by searching a window's
 * child objects, so a preview counts only while it is a descendant of that window.
 */
#include "printwindowfixture.h"

#include "platform/ui/previewwindow.h"

#include <QCoreApplication>

void PrintWindowTest::TearDown()
{
    // Windows still waiting for deletion go before the base class tears down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProductTest::TearDown();
}

void PrintWindowTest::addNamedProduct(const QString &code, const QString &name, const QString &howNo)
{
    exec("insert into product (pro_no, pro_name, how_no) values (:c, :n, :h)",
         {{"c", code}, {"n", name}, {"h", howNo}});
}

int PrintWindowTest::previews(QWidget *window)
{
    return int(window->findChildren<PreviewWindow *>().size());
}

const PreparedReport *PrintWindowTest::preview(QWidget *window)
{
    const QList<PreviewWindow *> all = window->findChildren<PreviewWindow *>();
    if (all.size() != 1) {
        ADD_FAILURE() << all.size() << " previews";
        return nullptr;
    }
    return &all.front()->report();
}

void PrintWindowTest::closePreviews(QWidget *window)
{
    for (PreviewWindow *p : window->findChildren<PreviewWindow *>())
        p->close();
    // close() may only schedule the deletion; delivering it here lets a later preview() find just
    // the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
