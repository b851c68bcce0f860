#pragma once

#include "platform/report/preparedreport.h"
#include "registers/productfixture.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

// The product fixture with messages answered strictly, products named as
// a test needs, and the previews a window opened.
class PrintWindowTest : public ProductTest
{
protected:
    PrintWindowTest() : ProductTest(ScriptedMessages::Strict) {}
    void TearDown() override;

    void addNamedProduct(const QString &code, const QString &name, const QString &howNo = QString());
    // The one preview `window` opened; nullptr (and a failure) otherwise.
    static const PreparedReport *preview(QWidget *window);
    static int previews(QWidget *window);
    static void closePreviews(QWidget *window);
    // A child of a window by name; nullptr (and a failure) when it has none.
    template <class T = QLineEdit> static T *childOf(QWidget *window, const QString &name)
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
};
