// The checks across every file of a load: references resolved to what the batch or the library
// holds (a misspelt name gets a suggestion), and symbols that contain themselves or nest too deep.

#include <algorithm>
#include <optional>

#include "reader.hpp"

namespace engine::loading {

namespace {

// Edit distance, to suggest the name meant by a misspelt one.
std::size_t distance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diag = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

std::string suggestion(const std::string& name, const std::vector<std::string>& known) {
  std::string best;
  std::size_t bestDistance = std::max<std::size_t>(2, name.size() / 4) + 1;
  for (const auto& k : known) {
    const std::size_t gap = k.size() > name.size() ? k.size() - name.size() : name.size() - k.size();
    if (gap >= bestDistance) continue;
    const std::size_t d = distance(name, k);
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  return best.empty() ? "" : " (did you mean " + inQuotes(best) + "?)";
}

}  // namespace

// --- checks across every file of the load

// Suggestions are looked for this many unknown names at most: each compares the name with every
// known one, and past a few the list of faults says enough.
constexpr int kMaxSuggestions = 32;

void resolveReferences(Batch& batch, const AssetLibrary& library) {
  // Every known name, gathered once when a suggestion is first wanted.
  std::optional<std::vector<std::string>> drawingList, symbolList;
  int suggestions = 0;
  auto suggest = [&](const std::string& name, bool drawing) -> std::string {
    if (suggestions >= kMaxSuggestions) return "";
    ++suggestions;
    auto& list = drawing ? drawingList : symbolList;
    if (!list) {
      list.emplace(drawing ? library.drawingNames() : library.symbolNames());
      if (drawing) {
        for (const auto& [n, d] : batch.drawings) list->push_back(n);
      } else {
        for (const auto& [n, d] : batch.symbols) list->push_back(n);
      }
    }
    return suggestion(name, *list);
  };
  for (const auto& ref : batch.references) {
    Span& span = ref.owner->layers[ref.layer].spans[ref.span];
    if (span.kind == Span::Kind::Drawing) {
      auto it = batch.drawings.find(span.ref);
      DrawingPtr d =
          it != batch.drawings.end() ? it->second.drawing : LibraryLoading::loadedDrawing(library, span.ref);
      if (!d)
        batch.faults.push_back(
            {ref.file, ref.path, "unknown drawing " + inQuotes(span.ref) + suggest(span.ref, true)});
      span.drawing = std::move(d);
    } else if (!batch.symbols.count(span.ref) && !library.hasSymbol(span.ref)) {
      batch.faults.push_back(
          {ref.file, ref.path, "unknown symbol " + inQuotes(span.ref) + suggest(span.ref, false)});
    }
  }
}

namespace {

// The names of a chain of symbols, "A -> B -> C", with the middle left out of a long one.
std::string chainText(const std::vector<const std::string*>& names, std::size_t from,
                      const std::string& last) {
  std::string out;
  const std::size_t n = names.size() - from;
  for (std::size_t i = from; i < names.size(); ++i) {
    if (n > 8 && i == from + 3) {
      out += "... (" + std::to_string(n - 6) + " more) -> ";
      i = names.size() - 3;
    }
    out += *names[i] + " -> ";
  }
  return out + last;
}

}  // namespace

// A symbol that shows itself, directly or through others, would be built without end; one that
// nests deeper than kMaxSymbolNesting would build a clip deeper than anything can show. A walk
// depth first with a stack of its own, so a long chain cannot exhaust the program's.
void findCycles(Batch& batch) {
  enum class Mark { New, Open, Done };
  struct State {
    Mark mark = Mark::New;
    std::size_t onStack = 0;  // its place in the walk while Open
    int depth = 1;            // Done: the levels of clips it builds, itself included
  };
  std::map<const Symbol*, std::vector<const Batch::Reference*>> refsOf;
  for (const auto& ref : batch.references) refsOf[ref.owner].push_back(&ref);
  std::map<std::string, State> state;

  struct Step {
    const std::string* name;
    const Batch::Definition* def;
    const std::vector<const Batch::Reference*>* refs;
    std::size_t next = 0;
    int depth = 1;
  };
  std::vector<Step> walk;
  std::vector<const std::string*> trail;
  static const std::vector<const Batch::Reference*> none;
  auto enter = [&](const std::string& name, const Batch::Definition& def) {
    State& st = state[name];
    st.mark = Mark::Open;
    st.onStack = walk.size();
    auto refs = refsOf.find(def.symbol.get());
    walk.push_back({&name, &def, refs == refsOf.end() ? &none : &refs->second});
    trail.push_back(&name);
  };

  for (const auto& [rootName, rootDef] : batch.symbols) {
    if (state[rootName].mark != Mark::New) continue;
    enter(rootName, rootDef);
    while (!walk.empty()) {
      Step& top = walk.back();
      if (top.next < top.refs->size()) {
        const Batch::Reference* ref = (*top.refs)[top.next++];
        const Symbol* symbol = top.def->symbol.get();
        const Span& span = symbol->layers[ref->layer].spans[ref->span];
        if (span.kind != Span::Kind::Instance) continue;
        auto child = batch.symbols.find(span.ref);
        if (child == batch.symbols.end()) continue;
        State& st = state[span.ref];
        if (st.mark == Mark::Open) {
          batch.faults.push_back({ref->file, ref->path,
                                  "the symbol " + inQuotes(span.ref) +
                                      " contains itself: " + chainText(trail, st.onStack, span.ref)});
        } else if (st.mark == Mark::New) {
          enter(child->first, child->second);
        } else {
          top.depth = std::max(top.depth, st.depth + 1);
        }
        continue;
      }
      State& done = state[*top.name];
      done.mark = Mark::Done;
      done.depth = top.depth;
      if (top.depth == kMaxSymbolNesting + 1) {
        batch.faults.push_back({top.def->file, "/symbols" + step(*top.name),
                                "symbols nest more than " + std::to_string(kMaxSymbolNesting) +
                                    " deep from here (" + inQuotes(*top.name) + " builds clips " +
                                    std::to_string(top.depth) + " levels deep)"});
      }
      walk.pop_back();
      trail.pop_back();
      if (!walk.empty()) walk.back().depth = std::max(walk.back().depth, done.depth + 1);
    }
  }
}

}  // namespace engine::loading
