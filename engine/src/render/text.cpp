// Texts: the game's rounded font found through fontconfig, words wrapped within the field.

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "render/raster.hpp"

namespace engine {

// Looks up which font family fontconfig offers and sets wrapped, aligned text into a box. The
// lookup runs once per process, and its answer is kept for later callers. drawTextBox uses it only
// for the warning, then selects the font on the context before it calls wrap, since all widths are
// measured with the context's current font. wrap breaks at newlines and spaces and hands a word
// wider than the line to breakWord.
std::string textFontFamily() {
  static std::once_flag once;
  static std::string family;
  std::call_once(once, [] {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(render::kFontFamily));
    if (pattern) {
      // Fontconfig expects both substitutions on a pattern before it is matched.
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      FcPattern* match = FcFontMatch(nullptr, pattern, &result);
      FcChar8* name = nullptr;
      if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name) {
        // The name points into match, so it is copied before match is destroyed.
        family = reinterpret_cast<const char*>(name);
      }
      if (match) FcPatternDestroy(match);
      FcPatternDestroy(pattern);
    }
    if (family != render::kFontFamily) {
      std::fprintf(stderr,
                   "quillaby: the font %s is not installed (fontconfig offers \"%s\"); texts are set in that "
                   "instead (install fonts-sil-andika)\n",
                   render::kFontFamily, family.empty() ? "nothing" : family.c_str());
    }
  });
  return family;
}

}  // namespace engine

namespace engine::render {

namespace {

// Measures how far the pen moves, not the inked width, so spaces count too.
double advance(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

// Length of the UTF-8 sequence that starts with this byte.
std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  // A stray continuation byte counts as one, so a walk over malformed text still moves forward.
  return 1;
}

// Splits a word too long for a line between characters, each piece as long as fits (at least
// one character).
void breakWord(cairo_t* cr, const std::string& word, double width, std::vector<std::string>& lines,
               std::string& rest) {
  std::string line;
  for (std::size_t i = 0; i < word.size();) {
    // A sequence cut off at the end of the word is held to the bytes that are left.
    const std::size_t n = std::min(utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
    const std::string next = line + word.substr(i, n);
    // An empty line takes its character whatever the width, so a very narrow box still makes
    // progress.
    if (!line.empty() && advance(cr, next) > width) {
      lines.push_back(line);
      line = word.substr(i, n);
    } else {
      line = next;
    }
    i += n;
  }
  // The last piece is handed back instead of pushed, so the next words can continue on its line.
  rest = line;
}

// Fills each line greedily: with room for five equally wide characters, "aa bb cc" becomes "aa bb"
// and "cc". Each newline ends a paragraph, and an empty paragraph still gives an empty line, so
// "a\n\nb" makes three lines.
std::vector<std::string> wrap(cairo_t* cr, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();

    std::string line;
    std::size_t pos = 0;
    bool any = false;
    while (pos <= paragraph.size()) {
      std::size_t sp = paragraph.find(' ', pos);
      if (sp == std::string::npos) sp = paragraph.size();
      const std::string word = paragraph.substr(pos, sp - pos);
      pos = sp + 1;
      // One trailing space yields an empty last word, which is dropped here; the check on any lets
      // an empty paragraph through once.
      if (word.empty() && sp == paragraph.size() && any) break;
      any = true;
      // Empty words from doubled spaces put the extra space back inside a line, while leading
      // spaces vanish because the line is still empty.
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (advance(cr, candidate) <= width) {
        line = candidate;
        continue;
      }
      if (!line.empty()) lines.push_back(line);
      if (advance(cr, word) > width) {
        breakWord(cr, word, width, lines, line);
      } else {
        line = word;
      }
    }
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

void drawTextBox(cairo_t* cr, const std::string& text, const TextStyle& style, const Rect& box) {
  if (text.empty() || box.empty() || style.size <= 0) return;
  (void)textFontFamily();  // warns once when the font is missing
  cairo_save(cr);
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_clip(cr);

  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
  // Unhinted metrics: the same words land on the same lines at every scale.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);

  constexpr double kGutter = 2;
  // A box four units wide or less would have no room between its gutters, so its full width is
  // used.
  const double width = box.width > 2 * kGutter ? box.width - 2 * kGutter : box.width;
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);

  // The font's own line box is tall (over one and a half ems); lines are set closer, as a
  // children's book sets them, with room above the first line for capitals and accents.
  const double lineStep = std::min(fe.height, 1.25 * style.size);
  const double firstBaseline = std::min(fe.ascent, 1.0 * style.size);

  cairo_set_source_rgba(cr, style.color.r, style.color.g, style.color.b, style.color.a);
  // At size 20 with a font ascent of 22 and height of 32, the first baseline lies 2 + 20 = 22
  // below the box's top and the next 25 further down.
  double baseline = box.y + kGutter + firstBaseline;
  for (const std::string& line : wrap(cr, text, width)) {
    // Stops once a line's top is below the box; one that only partly overhangs is still drawn and
    // cut by the clip.
    if (baseline - firstBaseline > box.bottom()) break;
    if (!line.empty()) {
      const double w = advance(cr, line);
      double x = box.x + kGutter;
      // The equal gutters cancel out when centring, so the full box width serves: a line of 40 in
      // a box of 100 starts 30 in.
      if (style.align == TextAlign::Center) x = box.x + (box.width - w) / 2;
      if (style.align == TextAlign::Right) x = box.right() - kGutter - w;
      cairo_move_to(cr, x, baseline);
      cairo_show_text(cr, line.c_str());
    }
    // Empty lines move the baseline too, which keeps blank lines in the text visible.
    baseline += lineStep;
  }
  cairo_restore(cr);
}

}  // namespace engine::render
