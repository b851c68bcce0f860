#pragma once

#include "core/globals.h"
#include "platform/report/preparedreport.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QString>
#include <QWidget>

// A business database with the globals pointing at it, messages answered
// strictly, and the previews a window opened.
class LabelWindowTest : public DatabaseTest
{
protected:
    LabelWindowTest() : box(ScriptedMessages::Strict) {}
    void SetUp() override;
    void TearDown() override;

    void exec(const QString &sql, const SqlParams &params = {});
    void addProduct(const QString &code, const QString &name, const QString &howNo = QString());
    // The one preview `window` opened; nullptr (and a failure) otherwise.
    static const PreparedReport *preview(QWidget *window);
    static int previews(QWidget *window);
    static void closePreviews(QWidget *window);

    ScriptedMessages box;
};
