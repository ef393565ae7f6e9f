/*
 * Looks up the keyword of a request and prints the matching block, or tries the typed line as a
 * Roman numeral when no block matches. The table is built once, on first use, from the quit words
 * and the groups of blocks. A block's passages are printed in order by the ListPassage overload
 * for their type, and its outcome tells the caller whether to quit.
 */
#include "constants/constants.h"

#include <unordered_map>

#include "constants/blocks.h"
#include "families/whole_numbers.h"
#include "numeric/number_base.h"
#include "numeric/roman.h"
#include "state/messages.h"

namespace vardelo {
namespace {

// No passages, so a quit word lists nothing and just returns its outcome.
constexpr KeywordBlock kQuitWords = {
    {u"end", u"ende", u"fin", u"exit", u"stop", u"beenden", u"quitter"}, {}, Outcome::kQuit};

// Finds the block for a keyword.
class KeywordTable {
 public:
  // A spelling that stands twice belongs to the earlier block.
  KeywordTable(std::initializer_list<std::vector<KeywordBlock>> groups) {
    for (const std::vector<KeywordBlock>& group : groups) {
      for (const KeywordBlock& block : group) {
        for (const TextView spelling : block.spellings) {
          // Done for repeated spellings too, so Spellings() can hold a word twice although the map
          // holds it once.
          spellings_.push_back(spelling);
          // emplace leaves an existing entry alone, which is what gives the earlier block
          // precedence.
          blocks_.emplace(spelling, block);
        }
      }
    }
  }

  // The pointer stays valid because the table is not changed after its construction.
  const KeywordBlock* Find(TextView keyword) const {
    const auto found = blocks_.find(keyword);
    return found == blocks_.end() ? nullptr : &found->second;
  }

  const std::vector<TextView>& Spellings() const { return spellings_; }

 private:
  std::vector<TextView> spellings_;
  std::unordered_map<TextView, KeywordBlock> blocks_;
};

const KeywordTable& Keywords() {
  // The order of the groups settles which block owns a shared spelling. The quit words come first,
  // so no constant can take one over.
  static const KeywordTable table({
      {kQuitWords},
      AirBlocks(),
      AtomBlocks(),
      ElectromagnetismBlocks(),
      GravitationBlocks(),
      LiquidBlocks(),
      MagneticMomentBlocks(),
      MathematicsBlocks(),
      ParticleMassBlocks(),
      PlanckBlocks(),
      ReferenceTableBlocks(),
      ThermodynamicsBlocks(),
  });
  return table;
}

// One overload for each alternative of Passage; std::visit below does not compile if one is
// missing.
void ListPassage(TextView line, State&, ResultList& out) { out.Line(line); }

void ListPassage(std::span<const TextView> lines, State&, ResultList& out) {
  for (const TextView line : lines) out.Line(line);
}

void ListPassage(KeywordListing list, State& state, ResultList& out) { list(state, out); }

void ListRomanReading(double value, ResultList& out) {
  out.Blank();
  ListRomanNumeral(value, out);
  out.Blank();
  out.Line(FormatInBase(value, 10));
  out.Blank();
  out.Line(FormatInBase(value, 2), u"     bin   [base 2 , b, binary]");
  out.Line(FormatInBase(value, 4), u"     base 4");
  out.Line(FormatInBase(value, 8), u"     oct   [base 8 , o, octal]");
  out.Line(FormatInBase(value, 10), u"     base 10  (decimal)");
  out.Line(FormatInBase(value, 16), u"     hex   [base 16, h]");
  out.Line(FormatInBase(value, 32), u"     base 32");
  out.Line(FormatInBase(value, 64), u"     base 64");
  out.Line(FormatInBase(value, 128), u"     base 128");
  out.Blank();
  ListCharacter(value, out);
}

// The numeral is the whole typed line, not the keyword: "XIV 5" is none.
void ListUnknownKeyword(const State& state, ResultList& out) {
  ListConstantNotAvailable(out);
  out.Blank();
  // "XIV" reads as 14 and gets the full listing. A numeral that is also a keyword, such as "C",
  // never gets here, so its block has to show the Roman reading itself.
  const std::optional<double> value = ParseRoman(state.typedText);
  if (value && *value < kRomanLimit) ListRomanReading(*value, out);
}

}  // namespace

Outcome ShowConstantOrMaterial(State& state, ResultList& out) {
  const KeywordBlock* const block = Keywords().Find(state.gUnit1());
  if (block == nullptr) {
    ListUnknownKeyword(state, out);
    return Outcome::kListed;
  }
  // Order matters: a listing may change the state that a later one prints, as the gravitation
  // block does.
  for (const Passage& passage : block->passages) {
    std::visit([&](auto content) { ListPassage(content, state, out); }, passage);
  }
  return block->outcome;
}

std::vector<TextView> KeywordSpellings() { return Keywords().Spellings(); }

}  // namespace vardelo
