/*
 * Checks how Enter moves the focus through a list of boxes, either wrapping to the first or ending
 * at a button, and how it presses a push button that has the focus. Each test builds a Window,
 * attaches one or two sequences, shows the window and sends key events to the focused widget.
 * Showing comes first because the application reports a focus widget only in an active window. The
 * click counters tell reaching a button from pressing it.
 */
#include "platform/ui/entersequence.h"
#include "shownwindow.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with three boxes, a save button and another button, built as
// a QWidget or as a QDialog (the login window is a dialog).
struct Window
{
    explicit Window(bool dialog)
    {
        window.reset(dialog ? new QDialog : new QWidget);
        auto *layout = new QVBoxLayout(window.get());
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QLineEdit(window.get());
            // These names are what enter() reports and the expected lists hold.
            boxes[i]->setObjectName(QStringLiteral("box%1").arg(i));
            layout->addWidget(boxes[i]);
        }
        save = new QPushButton(QStringLiteral("Save"), window.get());
        other = new QPushButton(QStringLiteral("Other"), window.get());
        for (QPushButton *b : {save, other}) {
            // In a dialog push buttons are auto-default, so Enter in a box could press one by
            // itself and hide what the sequence does.
            b->setAutoDefault(false);
            layout->addWidget(b);
        }
        // The lambdas keep this, so a Window must stay where it was built.
        QObject::connect(save, &QPushButton::clicked, [this] { ++saves; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++others; });
    }
    QList<QWidget *> boxList() const { return {boxes[0], boxes[1], boxes[2]}; }
    // Enter on the focused widget; the name of the widget focused after it.
    QString enter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *f = QApplication::focusWidget();
        // The save button has no object name and is recognised by its pointer.
        return f ? (f == save ? QStringLiteral("save") : f->objectName()) : QStringLiteral("(none)");
    }

    // Owns the boxes and buttons, which are its children; the plain pointers below are valid as
    // long as it lives.
    std::unique_ptr<QWidget> window;
    QLineEdit *boxes[3];
    QPushButton *save, *other;
    int saves = 0, others = 0;
};

TEST(EnterSequence, WrapsOrEndsAtItsButton)
{
    const struct
    {
        const char *name;
        bool endAtSave, saveEnabled;
        QStringList focusAfterEachEnter; // starting in box0
    } cases[] = {
        {"wraps", false, true, {"box1", "box2", "box0", "box1"}},
        {"ends at save", true, true, {"box1", "box2", "save"}},
        {"disabled save keeps the last box", true, false, {"box1", "box2", "box2"}},
    };
    for (bool dialog : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (dialog ? " (dialog)" : ""));
            Window w(dialog);
            // Without an end button the sequence wraps: Enter in box2 leads to box0. With save
            // disabled there is nowhere to go from box2, so the focus stays there.
            new EnterSequence(w.window.get(), w.boxList(), c.endAtSave ? w.save : nullptr);
            w.save->setEnabled(c.saveEnabled);
            showActive(w.window.get());
            w.boxes[0]->setFocus();
            QStringList seen;
            for (qsizetype i = 0; i < c.focusAfterEachEnter.size(); ++i)
                seen << w.enter();
            EXPECT_EQ(seen, c.focusAfterEachEnter);
            EXPECT_EQ(w.saves, 0) << "moving to the button does not press it";
        }
    }
}

TEST(EnterSequence, EnterOnAFocusedButtonPressesIt)
{
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "dialog" : "widget");
        Window w(dialog);
        new EnterSequence(w.window.get(), w.boxList(), w.save);
        showActive(w.window.get());
        w.boxes[2]->setFocus();
        // The first Enter only moves from box2 to save; the second presses it.
        EXPECT_EQ(w.enter(), "save");
        w.enter();
        EXPECT_EQ(w.saves, 1);
        // Any push button of the window, not only the end of the sequence.
        w.other->setFocus();
        w.enter();
        EXPECT_EQ(w.others, 1);
        w.other->setEnabled(false);
        w.save->setFocus();
        QTest::keyClick(w.save, Qt::Key_Enter);
        EXPECT_EQ(w.saves, 2) << "the keypad's Enter too";
    }
}

TEST(EnterSequence, PassesOverHiddenAndDisabledBoxes)
{
    Window w(false);
    auto *sequence = new EnterSequence(w.window.get(), {w.boxes[0], w.boxes[1]});
    // A box appended later joins at the end.
    sequence->append(w.boxes[2]);
    showActive(w.window.get());
    EXPECT_EQ(sequence->nextAfter(w.boxes[1]), w.boxes[2]);
    w.boxes[1]->hide();
    w.boxes[2]->setEnabled(false);
    w.boxes[0]->setFocus();
    // box1 is hidden and box2 disabled, so the search comes round to box0 itself. Once box2 is
    // enabled, Enter skips box1 alone and then wraps.
    EXPECT_EQ(w.enter(), "box0") << "nothing else takes the focus: it stays";
    w.boxes[2]->setEnabled(true);
    EXPECT_EQ(w.enter(), "box2");
    EXPECT_EQ(w.enter(), "box0");
    EXPECT_EQ(sequence->nextAfter(w.save), nullptr) << "not a box of the sequence";
}

TEST(EnterSequence, TwoSequencesInOneWindowKeepToTheirBoxes)
{
    Window w(true);
    // Each sequence has its own end: box0 leads to other, box1 and box2 to save.
    new EnterSequence(w.window.get(), {w.boxes[0]}, w.other);
    new EnterSequence(w.window.get(), {w.boxes[1], w.boxes[2]}, w.save);
    showActive(w.window.get());
    w.boxes[0]->setFocus();
    // From box0 the first Enter reaches other and the second presses it, without entering the
    // second sequence's boxes.
    w.enter();
    w.enter();
    EXPECT_EQ(w.others, 1);
    w.boxes[1]->setFocus();
    EXPECT_EQ(w.enter(), "box2");
    EXPECT_EQ(w.enter(), "save");
    w.enter();
    EXPECT_EQ(w.saves, 1) << "pressed once, though both sequences watch the window";
    EXPECT_EQ(w.others, 1);
}

} // namespace
