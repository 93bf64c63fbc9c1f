/*
 * One Reader parses recipes, scores and lists of instruments alike, line by line. A line that
 * opens with a wave adds a layer; any other is a statement that fills the score or changes what
 * the following lines refer to. Bars are only collected while a section is open, and become timed
 * notes when it closes. Names must therefore be defined before they are used, while a section's
 * bars may come in any order of parts.
 */
#include "Score.h"

#include <algorithm>

#include "Bars.h"

namespace vormelind {
namespace {

using Words = std::span<const std::string>;

constexpr Range SHARE = {0, 1};

// The part that plays a recipe's own layers. No line can name it.
const std::string RECIPE = "the recipe";

class Reader {
 public:
  // All the reading happens here, so a Reader that exists holds a finished band and score. The
  // band is its own copy, to which the source may add instruments.
  Reader(const std::vector<SourceLine>& lines, Band band) : band_(std::move(band)) {
    for (const SourceLine& line : lines) {
      const std::vector<std::string> words = line.words();
      if (words.empty()) continue;
      if (const std::optional<Wave> wave = waveNamed(words[0])) {
        addLayer(line, readLayer(*wave, Settings(line, Words(words).subspan(1))));
      } else {
        // Any statement ends the list of an instrument's layers. A wave line that follows, say, a
        // mix line belongs to the recipe.
        instrument_ = nullptr;
        readStatement(line, words[0], Words(words).subspan(1));
      }
    }
    // The last section has no successor to close it. Without sections this adds no notes and no
    // time.
    closeSection();
  }

  const Band& band() const { return band_; }
  const Score& score() const { return score_; }

 private:
  static const std::string& first(const SourceLine& line, Words words) {
    if (words.empty()) line.fail("the line stops too soon");
    return words[0];
  }

  static const std::string& only(const SourceLine& line, Words words) {
    if (words.size() > 1) line.fail("'" + words[1] + "' is a word too many");
    return first(line, words);
  }

  void readStatement(const SourceLine& line, const std::string& keyword, Words rest) {
    if (keyword == "instrument") {
      // An instrument of the shared band counts as taken too. The pointer kept below stays good
      // while the band grows, because a map does not move its entries.
      const auto [entry, isNew] = band_.try_emplace(only(line, rest));
      if (!isNew) line.fail("there is already an instrument '" + entry->first + "'");
      instrument_ = &entry->second;
    } else if (keyword == "loudness") {
      score_.loudness = readNumber(line, only(line, rest), {-40, -3});
      // Kept for later blame, and also as the sign that a loudness was given at all, which
      // readScore looks for.
      score_.loudnessLine = line;
    } else if (keyword == "loop") {
      Settings(line, rest).finish();
      score_.loops = true;
    } else if (keyword == "space") {
      readSpace(line, rest);
    } else if (keyword == "mix") {
      readMix(line, rest, recipe());
    } else if (keyword == "part") {
      readPart(line, rest);
    } else if (keyword == "phrase") {
      // The name is stored with its dollar sign, as bars quote it. A second line for the same
      // phrase adds bars to it.
      Bars& phrase = phrases_["$" + first(line, rest)];
      appendBars(line, rest.subspan(1), phrase);
    } else if (keyword == "section") {
      openSection(line, rest);
    } else if (keyword == "chords" || score_.parts.contains(keyword)) {
      if (!inSection_) line.fail("bars belong in a section");
      appendBars(line, rest, keyword == "chords" ? staff_.chords : section_[keyword]);
    } else {
      line.fail("'" + keyword + "' is not a keyword, a wave or a part");
    }
  }

  // Made on first use, so layers and the mix line may come in either order. Its one note starts at
  // 0, lasts 0 seconds and has the key MIDDLE_C, which is what layers without a pitch of their own
  // follow.
  Part& recipe() { return score_.parts.try_emplace(RECIPE, Part{.notes = {{0, 0, MIDDLE_C, 0}}}).first->second; }

  void addLayer(const SourceLine& line, const Layer& layer) {
    // A recipe's note lasts 0 seconds, so a sustained layer would be let go at once.
    if (!instrument_ && layer.sustain > 0) line.fail("only an instrument can sustain; use hold");
    (instrument_ ? *instrument_ : recipe().instrument).push_back(layer);
  }

  void readSpace(const SourceLine& line, Words words) {
    Settings settings(line, words);
    settings.read("echo", score_.echoSeconds, {0.01, 2});
    settings.read("feedback", score_.echoFeedback, {0, 0.7});
    settings.read("room", score_.roomSeconds, {0.1, 6});
    settings.finish();
  }

  static void readMix(const SourceLine& line, Words words, Part& part) {
    Settings settings(line, words);
    settings.read("level", part.level, DECIBELS);
    settings.read("pan", part.pan, {-1, 1});
    settings.read("echo", part.echo, SHARE);
    settings.read("room", part.room, SHARE);
    settings.read("octave", part.octave, {-3, 3});
    settings.readKey("from", part.lowest);
    settings.finish();
  }

  void readPart(const SourceLine& line, Words words) {
    const std::string& name = first(line, words);
    const std::string& instrument = first(line, words.subspan(1));
    if (!band_.contains(instrument)) line.fail("there is no instrument '" + instrument + "'");
    // The constructor tests for waves first, so a line opening with such a name would be read as a
    // layer and not as the part's bars.
    if (waveNamed(name)) line.fail("a part cannot have the name of a wave");
    // The part takes a copy of the instrument. No layers can be missing from it, since this
    // statement has already ended any list and an instrument cannot be reopened.
    const auto [entry, isNew] = score_.parts.try_emplace(name, Part{band_.at(instrument)});
    if (!isNew) line.fail("there is already a part '" + name + "'");
    readMix(line, words.subspan(2), entry->second);
  }

  // "C4 | %" makes two bars. A bar line at the end, or a line with no words after its name, leaves
  // an empty bar, which appendBar refuses.
  void appendBars(const SourceLine& line, Words words, Bars& bars) const {
    for (auto start = words.begin();;) {
      const auto end = std::find(start, words.end(), "|");
      appendBar({line, {start, end}}, bars);
      if (end == words.end()) return;
      start = end + 1;
    }
  }

  void appendBar(const Bar& bar, Bars& bars) const {
    if (bar.words.empty()) bar.line.fail("a bar is empty");
    if (bar.words[0] == "%") {
      only(bar.line, bar.words);
      if (bars.empty()) bar.line.fail("there is no bar to repeat");
      // The bar repeated may come from an earlier line, as `bars` holds all that was written so
      // far for this part or phrase.
      bars.push_back(bars.back());
    } else if (bar.words[0].starts_with('$')) {
      const auto phrase = phrases_.find(only(bar.line, bar.words));
      if (phrase == phrases_.end()) bar.line.fail("there is no phrase '" + bar.words[0] + "'");
      const Bars copy = phrase->second;  // A phrase may quote its own beginning.
      // `bars` can be the quoted phrase itself, and a vector must not be given its own elements to
      // insert.
      bars.insert(bars.end(), copy.begin(), copy.end());
    } else {
      bars.push_back(bar);
    }
  }

  // A section keeps the tempo, the beats and the swing of the one before unless it sets them.
  void openSection(const SourceLine& line, Words words) {
    // This must come before the settings are read: the old section's notes are timed with the
    // tempo, beats and swing that held for it.
    closeSection();
    inSection_ = true;
    if (first(line, words).find('=') != std::string::npos) line.fail("the section needs a name");
    Settings settings(line, words.subspan(1));
    settings.read("tempo", tempo_, {30, 400});
    settings.read("beats", beats_, {0.5, 16});
    settings.read("swing", swing_, {0.5, 0.75});
    settings.finish();
    // A new staff also drops the chords of the section before.
    staff_ = {.barTicks = static_cast<int>(beats_ * QUARTER_NOTE)};
  }

  void closeSection() {
    // The section lasts as long as its longest list of bars, be it chords or a part.
    staff_.barCount = staff_.chords.size();
    for (const auto& [name, bars] : section_) staff_.barCount = std::max(staff_.barCount, bars.size());
    checkChords(staff_);
    for (const auto& [name, bars] : section_) {
      // The name is sure to be found, because bars are accepted only for parts that exist.
      Part& part = score_.parts.at(name);
      for (const WrittenNote& note : readNotes(bars, staff_, part.lowest)) {
        const double start = secondsAt(note.tick);
        // The length is the difference of two swung times, not a fixed time per tick. At tempo 120
        // and swing 0.6, the first eighth of a beat lasts 0.3 seconds and the second 0.2.
        part.notes.push_back({score_.seconds + start, secondsAt(note.tick + note.ticks) - start, note.key, note.level});
      }
    }
    // Moved on only after the loop, because all parts count from the same start of the section.
    score_.seconds += secondsAt(static_cast<int>(staff_.barCount) * staff_.barTicks);
    section_.clear();
  }

  // Swing gives the first eighth of each beat more than its half.
  double secondsAt(int tick) const {
    const int beat = tick / QUARTER_NOTE;
    const double eighths = 2.0 * (tick % QUARTER_NOTE) / QUARTER_NOTE;
    const double swung = eighths < 1 ? eighths * swing_ : std::lerp(swing_, 1.0, eighths - 1);
    return (beat + swung) * 60 / tempo_;
  }

  Band band_;
  Score score_;
  Instrument* instrument_ = nullptr;  // The one whose layers are being listed.
  std::map<std::string, Bars> phrases_;

  bool inSection_ = false;
  double tempo_ = 120, beats_ = 4, swing_ = 0.5;
  Staff staff_;
  std::map<std::string, Bars> section_;
};

}  // namespace

Band readBand(const std::vector<SourceLine>& lines) { return Reader(lines, {}).band(); }

Score readScore(const std::vector<SourceLine>& lines, const Band& band) {
  // Checked first, because the complaints below need a last line to blame.
  if (lines.empty()) throw std::runtime_error("the source is empty");
  Score score = Reader(lines, band).score();
  if (score.loudnessLine.number == 0) lines.back().fail("the loudness is not given");
  if (score.loops && score.seconds == 0) lines.back().fail("there are no bars to loop");
  return score;
}

}  // namespace vormelind
