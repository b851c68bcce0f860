#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QString>
#include <vector>

class QPaintDevice;

// One line of text shaped for drawing, with its glyphs chosen so that a PDF
// of it reads back as the same text when it is copied or searched.
//
// A PDF reader turns each glyph back into the character that the font's
// character map gives for it, and Qt writes that map as the font has it.
// The TLWG faces draw Thai marks in shifted forms (a tone mark lowered where
// no vowel stands above it, marks moved left over a tall consonant, YO YING
// and THO THAN without their tails above a lower vowel) that the map knows
// only by private-use code points; they draw SARA AM as NIKHAHIT and SARA AA;
// and a mark placed back over its consonant leaves a gap that a reader takes
// for a blank. So each character cluster that would read back wrong keeps
// the glyphs that read right, draws the others as outlines (which a reader
// does not read), and writes its remaining characters once more as their
// plain glyphs in no colour: invisible, but what a reader copies. Clusters
// that read back right, Latin text among them, stay glyphs as shaped.
class GlyphLine
{
public:
    // `device` gives the resolution the line is shaped for.
    GlyphLine(const QString &text, const QFont &font, QPaintDevice *device);

    struct Run
    {
        QGlyphRun glyphs;    // positions from the line's top left corner
        bool hidden = false; // drawn in no colour: the text a reader copies
    };
    // In reading order; draw them all, and the outlines.
    const std::vector<Run> &runs() const { return mRuns; }
    const QPainterPath &outlines() const { return mOutlines; }

    // Natural width and height of the line, and its baseline from the top.
    double width() const { return mWidth; }
    double height() const { return mHeight; }
    double ascent() const { return mAscent; }

    // The text a PDF reader gets back from the glyphs written as text,
    // through the font's character map as Qt writes it.
    QString readBack() const;

private:
    std::vector<Run> mRuns;
    QPainterPath mOutlines;
    double mWidth = 0;
    double mHeight = 0;
    double mAscent = 0;
};
