/*
 * Draws the category pictograms. Each drawing function lays out filled and stroked paths in a 200
 * x 100 design box through a Pen, which maps those coordinates onto the target cell and supplies
 * the ink and detail colours. A function-local table keyed by (column, row) maps each cell that
 * has a picture to its drawing, and some entries are lambdas that fix the options of a shared
 * function. The public draw looks up the cell, fits the largest 2:1 box centred in the given area,
 * builds a Pen that scales by box width / 200 and moves to the box origin, then calls the drawing.
 * hasPicture queries the same table, while columnColour derives a per-column hue on its own.
 */
#include "Pictograms.h"
#include "Painting.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace pictograms
{
    namespace
    {
        using juce::Colour;
        using juce::Path;

        // Pictograms are designed on a 200 x 100 box and mapped onto the cell.
        struct Pen
        {
            juce::Graphics& g;
            // Scales by unit and then translates to the box's top-left corner, so design point
            // (200, 100) lands on the box's bottom-right corner.
            juce::AffineTransform toCell;
            // Cell pixels per design unit. Stroke widths are multiplied by it because only the
            // path is transformed, not the stroke.
            float unit;
            Colour ink;
            Colour detail;

            // Takes the path by value, so transforming it into cell space leaves the caller's
            // design-space path untouched.
            void fill (Path p, Colour c) const
            {
                p.applyTransform (toCell);
                g.setColour (c);
                g.fillPath (p);
            }

            void stroke (Path p, float width, Colour c) const
            {
                // The path is already in cell space when it is stroked, so a width given in design
                // units must be scaled by unit here. Without this, strokes would keep the same
                // pixel width at every cell size.
                p.applyTransform (toCell);
                g.setColour (c);
                g.strokePath (p, juce::PathStrokeType (width * unit, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            }

            // A zero corner gives a plain rectangle; the corner radius is in design units like
            // every other value.
            void rect (float x, float y, float w, float h, Colour c, float corner = 0.0f) const
            {
                Path p;
                p.addRoundedRectangle (x, y, w, h, corner);
                fill (p, c);
            }

            void ellipse (float x, float y, float w, float h, Colour c) const
            {
                Path p;
                p.addEllipse (x, y, w, h);
                fill (p, c);
            }

            // Lines get rounded ends and curved joins from stroke, so short thick lines read as
            // rounded legs.
            void line (float x1, float y1, float x2, float y2, float width, Colour c) const
            {
                Path p;
                p.startNewSubPath (x1, y1);
                p.lineTo (x2, y2);
                stroke (p, width, c);
            }

            // A keyboard seen from above: white keys with the black-key pattern.
            void keys (float x, float y, float w, float h, int whiteKeys) const
            {
                // The whole strip is filled with ink first, then detail-coloured dividers and
                // black keys are drawn over it, so the white keys show in ink. Example: w 113 with
                // 14 keys gives a keyWidth of about 8.07.
                rect (x, y, w, h, ink);
                const auto keyWidth = w / (float) whiteKeys;
                // Draws one 0.8-wide divider centred on each of the whiteKeys - 1 inner
                // boundaries.
                for (int k = 1; k < whiteKeys; ++k)
                    rect (x + keyWidth * (float) k - 0.4f, y, 0.8f, h, detail);
                // A black key starts at k + 0.65 and is 0.7 wide, so it is centred on the boundary
                // after white key k. Positions 2 and 6 of each group of seven get none, which
                // leaves the usual groups of two and three.
                for (int k = 0; k < whiteKeys - 1; ++k)
                    if (k % 7 != 2 && k % 7 != 6)
                        rect (x + keyWidth * ((float) k + 0.65f), y, keyWidth * 0.7f, h * 0.6f, detail);
            }
        };

        // Seen from above: the straight bass side at the left, the curved
        // treble side narrowing to the tail, the keyboard across the front.
        void grandPiano (const Pen& pen)
        {
            Path body;
            // The outline starts at the front-left corner (45, 70), runs up the straight side and
            // curves down to (158, 70). The keyboard at y 70 from x 45 is 113 wide, so it spans
            // exactly that front edge.
            body.startNewSubPath (45, 70);
            body.lineTo (45, 16);
            body.quadraticTo (46, 6, 62, 6);
            body.quadraticTo (84, 6, 92, 26);
            body.quadraticTo (102, 52, 130, 58);
            body.quadraticTo (158, 62, 158, 70);
            body.closeSubPath();
            pen.fill (body, pen.ink);
            pen.keys (45, 70, 113, 12, 14);
            // Two legs hang below the keyboard strip, which ends at y 82.
            pen.line (60, 82, 60, 94, 4, pen.ink);
            pen.line (145, 82, 145, 94, 4, pen.ink);
        }

        // Seen from the side: the case, the lid propped open, legs and pedals.
        void grandPianoOpen (const Pen& pen)
        {
            pen.rect (36, 50, 128, 16, pen.ink, 3);
            Path lid;
            // The lid is a thin quadrilateral hinged near the left end of the case top (y 50) and
            // raised to the upper right.
            lid.startNewSubPath (44, 48);
            lid.lineTo (156, 12);
            lid.lineTo (162, 20);
            lid.lineTo (64, 50);
            lid.closeSubPath();
            pen.fill (lid, pen.ink);
            // A thin prop runs from the case top up to the underside of the lid.
            pen.line (124, 50, 120, 28, 3, pen.ink);
            // A small block sticks out past the case's left end, spanning x 24 to 38.
            pen.rect (24, 50, 14, 8, pen.ink, 1);
            pen.line (48, 66, 48, 94, 5, pen.ink);
            pen.line (152, 66, 152, 94, 5, pen.ink);
            // A shorter centre rod ends at y 88, where the small block below it sits.
            pen.line (96, 66, 96, 88, 3, pen.ink);
            pen.rect (88, 88, 16, 4, pen.ink, 1);
        }

        void uprightPiano (const Pen& pen)
        {
            // The body comes first, then a detail panel inset in it. The 100-wide keys below
            // overhang the 90-wide body by 5 on each side.
            pen.rect (55, 14, 90, 50, pen.ink, 4);
            pen.rect (62, 22, 76, 26, pen.detail, 2);
            pen.keys (50, 64, 100, 10, 12);
            // This strip sits under the keys, and the two legs drop from it.
            pen.rect (55, 74, 90, 10, pen.ink);
            pen.line (60, 84, 60, 94, 4, pen.ink);
            pen.line (140, 84, 140, 94, 4, pen.ink);
        }

        void tripleKeyboards (const Pen& pen)
        {
            // Each of the three keyboards is shifted 12 right and 24 down, so they stack as
            // receding tiers with tops at y 18, 42 and 66, each 16 tall.
            for (int i = 0; i < 3; ++i)
                pen.keys (40.0f + 12.0f * (float) i, 18.0f + 24.0f * (float) i, 96, 16, 12);
        }

        // suitcase replaces the crossed legs with a base carrying two round details, and lid adds
        // a rounded block above the case. The table uses the combinations (false, false), (true,
        // true) and (false, true).
        void stagePiano (const Pen& pen, bool suitcase, bool lid)
        {
            if (lid)
                pen.rect (36, 24, 128, 12, pen.ink, 6);
            pen.rect (36, 36, 128, 10, pen.ink);
            pen.keys (40, 46, 120, 16, 15);
            if (suitcase)
            {
                pen.rect (40, 64, 120, 30, pen.ink, 3);
                pen.ellipse (60, 68, 22, 22, pen.detail);
                pen.ellipse (118, 68, 22, 22, pen.detail);
            }
            else
            {
                // Two X-shaped stands, each made of two crossing lines.
                pen.line (55, 64, 85, 96, 4, pen.ink);
                pen.line (85, 64, 55, 96, 4, pen.ink);
                pen.line (115, 64, 145, 96, 4, pen.ink);
                pen.line (145, 64, 115, 96, 4, pen.ink);
            }
        }

        void wurly (const Pen& pen)
        {
            Path body;
            // A domed outline from (36, 60) to (164, 60) whose flat bottom meets the keys at y 60;
            // the legs below splay outward.
            body.startNewSubPath (36, 60);
            body.quadraticTo (36, 28, 70, 26);
            body.lineTo (130, 26);
            body.quadraticTo (164, 28, 164, 60);
            body.closeSubPath();
            pen.fill (body, pen.ink);
            pen.keys (40, 60, 120, 14, 15);
            pen.line (60, 74, 54, 96, 4, pen.ink);
            pen.line (140, 74, 146, 96, 4, pen.ink);
        }

        void clavinet (const Pen& pen)
        {
            pen.rect (36, 30, 128, 26, pen.ink, 3);
            // A thin detail stripe across the top of the case.
            pen.rect (44, 36, 112, 4, pen.detail);
            pen.keys (40, 56, 120, 16, 15);
            pen.line (50, 72, 50, 94, 4, pen.ink);
            pen.line (150, 72, 150, 94, 4, pen.ink);
        }

        void harpsichord (const Pen& pen)
        {
            Path wing;
            // The wing runs from the front left, slants to its tip at x 170 and returns along y
            // 66.
            wing.startNewSubPath (40, 30);
            wing.lineTo (170, 46);
            wing.quadraticTo (172, 60, 150, 66);
            wing.lineTo (40, 66);
            wing.closeSubPath();
            pen.fill (wing, pen.ink);
            // Two stacked manuals of seven keys each, at y 50 and 58 and 7 tall, cover only the
            // left 50 units.
            pen.keys (40, 50, 50, 7, 7);
            pen.keys (40, 58, 50, 7, 7);
            // Three legs, at x 55, 95 and 135.
            for (int i = 0; i < 3; ++i)
                pen.line (55.0f + 40.0f * (float) i, 66, 55.0f + 40.0f * (float) i, 94, 3, pen.ink);
        }

        void tonewheelOrgan (const Pen& pen)
        {
            pen.rect (40, 14, 120, 80, pen.ink, 4);
            // Draws nine detail slots whose heights are 8 + (7i mod 12): i = 0, 1, 2, 3 give 8,
            // 15, 10, 17.
            for (int i = 0; i < 9; ++i)
                pen.rect (62.0f + 9.0f * (float) i, 20, 5, 8.0f + (float) ((i * 7) % 12), pen.detail, 1);
            pen.keys (48, 42, 104, 12, 13);
            pen.keys (48, 58, 104, 12, 13);
            // A detail block below the two 13-key manuals.
            pen.rect (48, 76, 104, 12, pen.detail, 2);
        }

        void comboOrgan (const Pen& pen, bool reverseKeys)
        {
            pen.rect (36, 30, 128, 14, pen.ink, 3);
            // This branch draws detail-coloured keys with ink dividers every 8 units (120 / 15).
            // The colours are swapped relative to keys(), and no black keys are drawn.
            if (reverseKeys)
            {
                pen.rect (40, 44, 120, 16, pen.detail);
                for (int k = 1; k < 15; ++k)
                    pen.rect (40.0f + 8.0f * (float) k - 0.5f, 44, 1, 16, pen.ink);
            }
            else
            {
                pen.keys (40, 44, 120, 16, 15);
            }
            // Four splayed legs in two pairs.
            pen.line (50, 60, 44, 96, 3, pen.ink);
            pen.line (70, 60, 76, 96, 3, pen.ink);
            pen.line (130, 60, 124, 96, 3, pen.ink);
            pen.line (150, 60, 156, 96, 3, pen.ink);
        }

        void pipes (const Pen& pen)
        {
            for (int i = 0; i < 9; ++i)
            {
                // Heights fall by 12 per step away from the middle pipe: i = 4 gives 80, and i = 0
                // or 8 gives 32. Placing tops at 94 - height keeps every bottom on y 94.
                const auto height = 80.0f - std::abs ((float) i - 4.0f) * 12.0f;
                const auto x = 46.0f + 12.0f * (float) i;
                pen.rect (x, 94.0f - height, 9, height, pen.ink, 2);
                // A small detail mark sits at 35% of each pipe's height above its bottom.
                pen.rect (x + 2.0f, 94.0f - height * 0.35f, 5, 3, pen.detail);
            }
        }

        // Draws knobRows rows of eight knobs, rows 12 apart from y 26. The keyboard starts at 28 +
        // 12 * knobRows and is 56 - 12 * knobRows tall, so its bottom stays at 84; with 2 rows the
        // keys span y 52 to 84.
        void synthesizer (const Pen& pen, int knobRows)
        {
            pen.rect (30, 20, 140, 72, pen.ink, 4);
            for (int r = 0; r < knobRows; ++r)
                for (int i = 0; i < 8; ++i)
                    pen.ellipse (42.0f + 15.0f * (float) i, 26.0f + 12.0f * (float) r, 8, 8, pen.detail);
            pen.keys (36, 28.0f + 12.0f * (float) knobRows, 128, 56.0f - 12.0f * (float) knobRows, 16);
        }

        void sawSynth (const Pen& pen)
        {
            synthesizer (pen, 1);
            Path saw;
            // A sawtooth sits above the body (which starts at y 20), running from x 40 to 160.
            // Each of its five teeth ramps from y 14 up to 2 over 24 units and drops straight
            // back.
            saw.startNewSubPath (40, 14);
            for (int i = 0; i < 5; ++i)
            {
                saw.lineTo (40.0f + 24.0f * (float) (i + 1), 2);
                saw.lineTo (40.0f + 24.0f * (float) (i + 1), 14);
            }
            pen.stroke (saw, 3, pen.ink);
        }

        void sequencer (const Pen& pen)
        {
            pen.rect (30, 14, 140, 76, pen.ink, 4);
            Path square;
            // Four periods of a square wave, each 30 wide, run from x 40 to 160. Each period is
            // high at y 30 for its first half and low at y 60 for its second.
            square.startNewSubPath (40, 60);
            for (int i = 0; i < 4; ++i)
            {
                const auto x = 40.0f + 30.0f * (float) i;
                square.lineTo (x, 30);
                square.lineTo (x + 15.0f, 30);
                square.lineTo (x + 15.0f, 60);
                square.lineTo (x + 30.0f, 60);
            }
            pen.stroke (square, 4, pen.detail);
            // Eight step pads, 16 apart.
            for (int i = 0; i < 8; ++i)
                pen.rect (40.0f + 16.0f * (float) i, 72, 10, 10, pen.detail, 2);
        }

        void pad (const Pen& pen)
        {
            // Three stacked waves 18 apart. Each later wave is shifted in phase by 1 radian,
            // thinner by 1.5 (6, 4.5, 3) and fainter by 0.25 alpha (1, 0.75, 0.5).
            for (int i = 0; i < 3; ++i)
            {
                Path wave;
                const auto y = 36.0f + 18.0f * (float) i;
                wave.startNewSubPath (30, y);
                // 29 points 5 apart span x 30 to 170, with amplitude 10.
                for (int k = 0; k <= 28; ++k)
                    wave.lineTo (30.0f + 5.0f * (float) k, y + 10.0f * std::sin ((float) k * 0.45f + (float) i));
                pen.stroke (wave, 6.0f - (float) i * 1.5f, pen.ink.withAlpha (1.0f - 0.25f * (float) i));
            }
            // A half-transparent ellipse above the waves.
            pen.ellipse (70, 6, 60, 26, pen.ink.withAlpha (0.5f));
        }

        // A violin-family body centred at x; `bow` adds the bow across it.
        void violin (const Pen& pen, float x, float size, bool bow)
        {
            // All y values count up from the bottom edge y 100, scaled by size, so size 1 reaches
            // y 2 and size 0.8 stays at or below y 21.6. x is the centre line.
            Path body;
            // A narrower upper ellipse and a wider lower one are added to a single path and filled
            // together as one shape.
            body.addEllipse (x - 20 * size, 100 - 56 * size, 40 * size, 30 * size);
            body.addEllipse (x - 24 * size, 100 - 38 * size, 48 * size, 34 * size);
            pen.fill (body, pen.ink);
            pen.rect (x - 4 * size, 100 - 94 * size, 8 * size, 46 * size, pen.ink, 2);
            pen.ellipse (x - 6 * size, 100 - 98 * size, 12 * size, 10 * size, pen.ink);
            // A thin detail strip runs down the centre line over the neck and body.
            pen.rect (x - 1.5f * size, 100 - 90 * size, 3 * size, 80 * size, pen.detail);
            // Two short slanted detail marks, mirrored either side of the centre.
            pen.line (x - 10 * size, 100 - 38 * size, x - 8 * size, 100 - 30 * size, 3 * size, pen.detail);
            pen.line (x + 10 * size, 100 - 38 * size, x + 8 * size, 100 - 30 * size, 3 * size, pen.detail);
            // The bow runs from lower left to upper right across the body, spanning 120 * size in
            // x.
            if (bow)
                pen.line (x - 60 * size, 100 - 16 * size, x + 60 * size, 100 - 76 * size, 3 * size, pen.ink);
        }

        void trumpet (const Pen& pen)
        {
            Path bell;
            // The bell flares to the right and ends at x 164. The tube, the lower loop with its
            // detail inset, three upright blocks and a left end piece follow.
            bell.startNewSubPath (130, 50);
            bell.quadraticTo (150, 48, 164, 26);
            bell.lineTo (164, 74);
            bell.quadraticTo (150, 52, 130, 56);
            bell.closeSubPath();
            pen.fill (bell, pen.ink);
            pen.rect (36, 48, 96, 8, pen.ink, 3);
            pen.rect (60, 56, 56, 18, pen.ink, 8);
            pen.rect (68, 60, 40, 10, pen.detail, 5);
            for (int i = 0; i < 3; ++i)
                pen.rect (74.0f + 12.0f * (float) i, 32, 6, 16, pen.ink, 2);
            pen.rect (28, 46, 10, 12, pen.ink, 3);
        }

        void saxophone (const Pen& pen)
        {
            Path sax;
            // One outline runs down from y 10, curves round at the bottom and rises to the flared
            // end at the right.
            sax.startNewSubPath (80, 10);
            sax.lineTo (92, 10);
            sax.lineTo (96, 66);
            sax.quadraticTo (100, 86, 116, 84);
            sax.quadraticTo (130, 80, 130, 60);
            sax.lineTo (142, 52);
            sax.lineTo (146, 70);
            sax.quadraticTo (140, 96, 112, 96);
            sax.quadraticTo (84, 96, 82, 70);
            sax.closeSubPath();
            pen.fill (sax, pen.ink);
            // Four detail marks down the body, 10 apart.
            for (int i = 0; i < 4; ++i)
                pen.ellipse (85, 24.0f + 10.0f * (float) i, 6, 6, pen.detail);
            // A line angles up and to the left from the top of the outline.
            pen.line (80, 10, 66, 4, 3, pen.ink);
        }

        void flute (const Pen& pen)
        {
            // A long thin tube with seven holes 14 apart from x 60, plus one separate hole near
            // the left end.
            pen.rect (24, 46, 152, 9, pen.ink, 4);
            for (int i = 0; i < 7; ++i)
                pen.ellipse (60.0f + 14.0f * (float) i, 47, 7, 7, pen.detail);
            pen.ellipse (34, 46, 9, 9, pen.detail);
        }

        void choir (const Pen& pen)
        {
            for (int i = 0; i < 3; ++i)
            {
                const auto x = 58.0f + 30.0f * (float) i;
                // The middle figure's head is raised to y 14 while the outer ones sit at 24. Each
                // body's height of 60 - y keeps every bottom at y + 28 + 60 - y = 88.
                const auto y = i == 1 ? 14.0f : 24.0f;
                pen.ellipse (x, y, 24, 24, pen.ink);
                pen.rect (x - 6.0f, y + 28.0f, 36, 60.0f - y, pen.ink, 12);
                // A small detail ellipse inside each head.
                pen.ellipse (x + 8.0f, y + 14.0f, 8, 6, pen.detail);
            }
        }

        void guitar (const Pen& pen, bool electric)
        {
            Path body;
            // electric selects a traced outline and two narrow detail bars; otherwise two
            // overlapping ellipses and a round detail are used. The neck, the head and the line
            // along y 53 are shared by both.
            if (electric)
            {
                body.startNewSubPath (40, 38);
                body.quadraticTo (60, 30, 80, 40);
                body.lineTo (100, 26);
                body.lineTo (104, 36);
                body.quadraticTo (112, 50, 104, 66);
                body.quadraticTo (70, 86, 40, 70);
                body.quadraticTo (28, 54, 40, 38);
                body.closeSubPath();
            }
            else
            {
                body.addEllipse (32, 34, 44, 40);
                body.addEllipse (66, 38, 36, 32);
            }
            pen.fill (body, pen.ink);
            pen.rect (96, 49, 62, 8, pen.ink, 2);
            pen.rect (156, 45, 18, 16, pen.ink, 3);
            if (electric)
            {
                pen.rect (58, 46, 6, 18, pen.detail);
                pen.rect (74, 44, 6, 18, pen.detail);
            }
            else
            {
                pen.ellipse (66, 43, 20, 20, pen.detail);
            }
            // A thin detail line runs from the body along the neck to the head.
            pen.line (44, 53, 172, 53, 1.5f, pen.detail);
        }

        void fmOperators (const Pen& pen)
        {
            // Four 30 x 24 boxes sit in a two-by-two grid. Links join each upper box's bottom (y
            // 38) to the lower box's top (y 62), and the line at y 74 joins the facing edges of
            // the lower boxes (x 78 to 124).
            const std::array<juce::Point<float>, 4> boxes { juce::Point<float> { 48, 14 }, { 48, 62 }, { 124, 14 }, { 124, 62 } };
            for (const auto& b : boxes)
                pen.rect (b.x, b.y, 30, 24, pen.ink, 3);
            pen.line (63, 38, 63, 62, 4, pen.ink);
            pen.line (139, 38, 139, 62, 4, pen.ink);
            pen.line (78, 74, 124, 74, 4, pen.ink);
            Path sine;
            sine.startNewSubPath (84, 30);
            // A 17-step sine between the upper boxes spans x 84 to 116. 16 * 0.39 is about 6.24
            // radians, close to one full period.
            for (int k = 0; k <= 16; ++k)
                sine.lineTo (84.0f + 2.0f * (float) k, 30.0f - 10.0f * std::sin ((float) k * 0.39f));
            pen.stroke (sine, 3, pen.ink);
        }

        void drumKit (const Pen& pen)
        {
            // A large circle with a detail inset, two side blocks, two flat ellipses at the top
            // and a vertical stand under each.
            pen.ellipse (70, 36, 60, 56, pen.ink);
            pen.ellipse (82, 48, 36, 32, pen.detail);
            pen.rect (36, 40, 32, 18, pen.ink, 4);
            pen.rect (132, 44, 32, 16, pen.ink, 4);
            pen.ellipse (24, 12, 48, 10, pen.ink);
            pen.ellipse (128, 16, 48, 10, pen.ink);
            pen.line (48, 20, 48, 96, 2, pen.ink);
            pen.line (152, 24, 152, 96, 2, pen.ink);
        }

        void congas (const Pen& pen)
        {
            for (int i = 0; i < 2; ++i)
            {
                // Two tapered drums 50 apart, each 40 wide at the top and 28 at the bottom. Their
                // sides bulge out to x - 8 and x + 48, and a detail ellipse caps each head.
                const auto x = 56.0f + 50.0f * (float) i;
                Path drum;
                drum.startNewSubPath (x, 20);
                drum.lineTo (x + 40.0f, 20);
                drum.quadraticTo (x + 48.0f, 56, x + 34.0f, 94);
                drum.lineTo (x + 6.0f, 94);
                drum.quadraticTo (x - 8.0f, 56, x, 20);
                drum.closeSubPath();
                pen.fill (drum, pen.ink);
                pen.ellipse (x - 2.0f, 14, 44, 12, pen.detail);
            }
        }

        void mallets (const Pen& pen, bool bells)
        {
            for (int i = 0; i < 8; ++i)
            {
                const auto x = 34.0f + 17.0f * (float) i;
                // With bells, the bars hang from y 14 with lengths falling from 70 to 35 and
                // rounder corners. Otherwise all bars are 60 long and each step to the right rises
                // 2, and a beater is added after the loop.
                const auto h = bells ? 70.0f - 5.0f * (float) i : 60.0f;
                const auto y = bells ? 14.0f : 30.0f - 2.0f * (float) i;
                pen.rect (x, y, 13, h, pen.ink, bells ? 6.0f : 2.0f);
                pen.ellipse (x + 4.0f, y + 4.0f, 5, 5, pen.detail);
            }
            if (! bells)
            {
                pen.line (60, 96, 100, 70, 3, pen.ink);
                pen.ellipse (96, 64, 10, 10, pen.ink);
            }
        }

        void effects (const Pen& pen)
        {
            Path bolt;
            // A single bolt polygon, then two faint dots either side of it.
            bolt.startNewSubPath (110, 4);
            bolt.lineTo (70, 56);
            bolt.lineTo (98, 56);
            bolt.lineTo (84, 96);
            bolt.lineTo (132, 40);
            bolt.lineTo (104, 40);
            bolt.closeSubPath();
            pen.fill (bolt, pen.ink);
            pen.ellipse (40, 40, 14, 14, pen.ink.withAlpha (0.6f));
            pen.ellipse (146, 60, 10, 10, pen.ink.withAlpha (0.6f));
        }

        void hybrid (const Pen& pen)
        {
            pen.keys (36, 56, 128, 30, 16);
            Path wave;
            wave.startNewSubPath (36, 32);
            // The amplitude alternates every eight steps: k 0 to 7 and 16 to 23 swing 16, k 8 to
            // 15 and 24 to 31 swing 8, and k 32 is full again.
            for (int k = 0; k <= 32; ++k)
                wave.lineTo (36.0f + 4.0f * (float) k, 32.0f - 16.0f * std::sin ((float) k * 0.4f) * ((k / 8) % 2 == 0 ? 1.0f : 0.5f));
            pen.stroke (wave, 4, pen.ink);
        }

        void musicNote (const Pen& pen)
        {
            pen.ellipse (70, 66, 26, 20, pen.ink);
            pen.ellipse (116, 58, 26, 20, pen.ink);
            pen.rect (92, 16, 5, 60, pen.ink);
            pen.rect (138, 8, 5, 60, pen.ink);
            Path beam;
            // The slanted beam's corners sit on the tops of the two stems, at (92, 16) and (143,
            // 8).
            beam.startNewSubPath (92, 16);
            beam.lineTo (143, 8);
            beam.lineTo (143, 20);
            beam.lineTo (92, 28);
            beam.closeSubPath();
            pen.fill (beam, pen.ink);
        }

        using Drawing = std::function<void (const Pen&)>;

        const std::map<std::pair<int, int>, Drawing>& drawings()
        {
            // Built once on the first call as a function-local static and shared by hasPicture and
            // draw. Keys are (column, row) pairs, and any cell that is not listed draws nothing.
            // Lambdas fix the options of shared drawings, such as stagePiano's flags or the
            // violin's position and size: row 1 of column 9 draws two 0.8-size bodies, and only
            // the right one gets the bow.
            static const std::map<std::pair<int, int>, Drawing> table {
                { { 1, 0 }, grandPiano },
                { { 1, 1 }, grandPianoOpen },
                { { 1, 2 }, uprightPiano },
                { { 1, 3 }, tripleKeyboards },
                { { 2, 0 }, [] (const Pen& p) { stagePiano (p, false, false); } },
                { { 2, 1 }, [] (const Pen& p) { stagePiano (p, true, true); } },
                { { 2, 2 }, [] (const Pen& p) { stagePiano (p, false, true); } },
                { { 2, 3 }, wurly },
                { { 3, 0 }, clavinet },
                { { 3, 1 }, harpsichord },
                { { 4, 0 }, tonewheelOrgan },
                { { 4, 1 }, [] (const Pen& p) { comboOrgan (p, false); } },
                { { 4, 2 }, [] (const Pen& p) { comboOrgan (p, true); } },
                { { 4, 3 }, pipes },
                { { 5, 0 }, [] (const Pen& p) { synthesizer (p, 2); } },
                { { 6, 0 }, pad },
                { { 7, 0 }, sawSynth },
                { { 8, 0 }, sequencer },
                { { 9, 0 }, [] (const Pen& p) { violin (p, 100, 1.0f, true); } },
                { { 9, 1 }, [] (const Pen& p) { violin (p, 76, 0.8f, false); violin (p, 124, 0.8f, true); } },
                { { 10, 0 }, trumpet },
                { { 11, 0 }, saxophone },
                { { 11, 1 }, flute },
                { { 12, 0 }, choir },
                { { 13, 0 }, [] (const Pen& p) { guitar (p, false); } },
                { { 13, 1 }, [] (const Pen& p) { violin (p, 100, 1.0f, false); p.line (100, 100, 100, 94, 2, p.ink); } },
                { { 14, 0 }, fmOperators },
                { { 14, 1 }, [] (const Pen& p) { guitar (p, true); } },
                { { 15, 0 }, drumKit },
                { { 16, 0 }, congas },
                { { 17, 0 }, [] (const Pen& p) { mallets (p, false); } },
                { { 17, 1 }, [] (const Pen& p) { mallets (p, true); } },
                { { 18, 0 }, effects },
                { { 19, 0 }, hybrid },
                { { 20, 0 }, musicNote },
            };
            return table;
        }
    }

    bool hasPicture (int column, int row)
    {
        // True only for cells in the table; column 0 has no entries, so it is always false there.
        return drawings().count ({ column, row }) > 0;
    }

    Colour columnColour (int column)
    {
        if (column == 0)
            return Colour (0xff1f4f9a);
        // Other columns step the hue by 0.047 and are wrapped into 0..1 by fmod: column 1 gives
        // 0.597, and column 10 gives 1.02, which wraps to 0.02.
        return Colour::fromHSV (std::fmod (0.55f + 0.047f * (float) column, 1.0f), 0.55f, 0.45f, 1.0f);
    }

    void draw (juce::Graphics& g, juce::Rectangle<float> area, int column, int row, Colour ink, Colour detail)
    {
        const auto found = drawings().find ({ column, row });
        // Cells without a drawing return without painting anything.
        if (found == drawings().end())
            return;
        // Takes the largest 2:1 box centred in area: a 300 x 100 area gives a 200 x 100 box, and a
        // 100 x 100 area gives 100 x 50.
        const auto box = area.getWidth() >= area.getHeight() * 2.0f
                             ? area.withSizeKeepingCentre (area.getHeight() * 2.0f, area.getHeight())
                             : area.withSizeKeepingCentre (area.getWidth(), area.getWidth() * 0.5f);
        // unit is 1 for a 200-wide box and 0.5 for a 100-wide one.
        const auto unit = box.getWidth() / 200.0f;
        // The scale is applied before the translation, so design coordinates are scaled first and
        // then moved to the box's corner.
        const Pen pen { g, juce::AffineTransform::scale (unit).translated (box.getX(), box.getY()), unit, ink, detail };
        found->second (pen);
    }
}
