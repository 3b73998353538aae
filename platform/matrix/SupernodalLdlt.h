#pragma once
// The LDL^T factorisation of a sparse symmetric matrix already in its fill-reducing order, without
// pivoting, for matrices whose structure stays while their values change.
//
// Analyse works out the structure of the factor once: its elimination tree, the rows of every
// column, and blocks of adjacent columns that share their rows below (a column joins the block of
// the columns before it when it is their parent in the tree, and a block may hold a few explicit
// zeros to become wider). Each block is stored as one dense column-major panel, so a block's
// contribution to a later column is formed with contiguous loops and scattered once. Factorise
// works column block by column block, each gathering the contributions of the earlier blocks that
// reach it (left-looking), and fails on a zero pivot; SolveInPlace then solves with the factor.
//
// A small factor (at most kReplayedValues stored) has its updates written out once by Analyse as
// a flat list, each entry of a target with the places it reads: Factorise then replays the list
// with the same operations in the same order, leaving the same bits, without the walk over the
// blocks' rows and places that costs more than the few products of a small network.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace matrixlib {

class SupernodalLdlt {
 public:
  // The structure of the upper triangle of the ordered matrix, compressed by columns: column k
  // holds its rows i <= k at inner[outer[k]] .. inner[outer[k + 1] - 1]. Every column must hold
  // its diagonal entry.
  // The updates are replayed (see above) where at most replayUpTo values are stored.
  static constexpr std::size_t kReplayedValues = 256;
  void Analyse(int n, const int* outer, const int* inner, std::size_t replayUpTo = kReplayedValues);
  bool Replays() const { return !replayColumns_.empty(); }
  int Size() const { return n_; }
  std::size_t StoredEntries() const { return values_.size(); }
  // The work of a factorisation: the sum over columns of the square of the entries stored below
  // the diagonal (explicit zeros of the blocks included).
  double Operations() const;

  // The work (as Operations) and the storage (as StoredEntries) of the factor Analyse builds for
  // a pattern in an order, and whether it replays, worked out from the column counts alone without
  // the factor's rows: the whole symmetric pattern of n unknowns (column u of outer/inner lists the
  // unknowns coupled to u, in any order, its own diagonal allowed), sequence[k] the unknown
  // eliminated k-th and position[u] the place of unknown u in the sequence.
  // The elimination tree and column counts they follow from are kept for Analyse.
  struct Cost {
    double operations = 0.0;
    std::size_t stored = 0;
    bool replays = false;
    std::vector<int> parent;  // of each column in the tree, -1 at a root
    std::vector<int> count;   // the rows of each column below its diagonal
  };
  static Cost CostInOrder(int n, const int* outer, const int* inner, const int* sequence, const int* position,
                          std::size_t replayUpTo = kReplayedValues);
  // Analyse for the pattern in the order whose cost (with the same replayUpTo) this is, without
  // working out its tree and column counts again.
  void Analyse(int n, const int* outer, const int* inner, Cost&& cost, std::size_t replayUpTo = kReplayedValues);

  // Where the value of entry (row, col) of the ordered matrix, row >= col, lies in Values(); the
  // entry must belong to the analysed structure.
  std::size_t Place(int row, int col) const;
  // The factor's storage: after ClearValues the caller puts the matrix's values at their places,
  // and Factorise overwrites them with the factor.
  void ClearValues();
  double* Values() { return values_.data(); }

  // False when a pivot is zero; the factor is then unusable until the next Factorise.
  bool Factorise();
  // Names where the caller's values lie in the factor: its value k (of places.size()) is the
  // entry at place places[k] (from Place), each entry at most once.
  void ReadFrom(const std::vector<std::size_t>& places);
  // A factor of at most this many values stored is cleared and takes the caller's values all at
  // once, before its first block's turn (its panels stay in the cache until their turns); a
  // larger one block by block, as below.
  static constexpr std::size_t kLoadedAtOnce = 16384;
  // Factorises the caller's values as ReadFrom names them, the factor's other entries from 0,
  // without ClearValues: each block's panel is cleared and takes its values when its turn comes.
  // False when a pivot is zero.
  bool Factorise(const double* values);
  // Solves the factorised system in place: x (n values, 0-based, in the factor's order) holds the
  // right-hand side and receives the solution.
  void SolveInPlace(double* x) const;
  // Factorise(values) then SolveInPlace(x), in one pass over the blocks: each block takes its step
  // of the forward substitution as soon as its own columns are factorised, with the same
  // operations in the same order as the two calls, so the same bits. False when a pivot is zero;
  // x is then left part solved. x must lie apart from Values().
  bool FactoriseAndSolve(const double* values, double* x);

 private:
  int n_ = 0;
  std::vector<int> first_;              // first column of each block, then n
  std::vector<int> rowStart_;           // start of each block's rows in rows_, then the end
  std::vector<int> rows_;               // each block's own columns, then the rows below them
  std::vector<std::size_t> valueStart_; // start of each block's panel in values_, then the end
  std::vector<int> blockOf_;            // the block of each column
  // The factor's values are not cleared when they are made: each factorisation clears them
  // before it reads them (ClearValues, or each panel as it takes its turn).
  template <class T>
  struct LeftUncleared : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = LeftUncleared<U>;
    };
    template <class U>
    void construct(U* at) noexcept {
      ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };
  std::vector<double, LeftUncleared<double>> values_;
  std::vector<double> pivots_;
  // The updates of the factorisation, block by block: an earlier block and the range of its rows
  // (p1 .. p2 - 1) that are columns of the block it updates; block t's are
  // updates_[updateStart_[t]] .. updates_[updateStart_[t + 1] - 1], in the order they are made.
  // Each holds what its turn reads of the earlier block, so that the turn starts from the update
  // alone: the block's first column (its pivots), width, rows and where they and its panel start.
  struct BlockUpdate {
    int block;
    int p1;
    int p2;
    int first;
    int width;
    int rowCount;
    int rowStart;
    std::size_t valueStart;
    std::size_t placeStart;  // in places_: the place in the updated block of each row from p1 on
    // The loops written out for an update of its width, rows from p1 and columns (see
    // kShortUpdateRows), chosen once by ScheduleUpdates: null where the general loops serve it.
    // They take the block's panel from row p1, its stride and pivots, the places, the target's
    // panel and its rows.
    void (*fixed)(const double*, std::size_t, const double*, const int*, double*, std::size_t);
    // The same built for AVX2, for the AVX2 copy (where it is built; else the same).
    void (*fixedAvx2)(const double*, std::size_t, const double*, const int*, double*, std::size_t);
  };
  void AnalyseFrom(int n, const int* outer, const int* inner, const std::vector<int>& parent, const std::vector<int>& count,
                   std::size_t replayUpTo);
  std::vector<int> places_;
  std::vector<BlockUpdate> updates_;
  std::vector<std::size_t> updateStart_;
  // Works out updates_ from the blocks' structure.
  void ScheduleUpdates();
  // The updates written out for the replay: for each target column an update reaches, the factors
  // L(b, k) d(k) of the earlier block's columns k (its row b at 'source' in its first column,
  // 'stride' rows apart, its pivots from 'pivot'), then the target's entries, each the sum over k
  // of L(a, k) times its factor (row a at the entry's source) taken from the entry's place. The
  // sum starts from its first product (kFirstProduct), from 0 (kFromZero), or from 0 leaving out
  // the factors that are 0 (kFromZeroSkippingZeros), as Factorise's loops for narrow and wide
  // blocks form it. After a block's last target column comes a record of kind kBlockTurn: the
  // block's own columns are factorised there.
  enum ReplayMode : std::uint16_t { kFirstProduct = 0, kFromZero = 1, kFromZeroSkippingZeros = 2 };
  static constexpr std::uint16_t kBlockTurn = 0;
  struct ReplayColumn {
    std::uint32_t entryCount;  // its entries, next in replayEntries_ after the previous column's
    std::uint32_t source;
    std::uint32_t pivot;
    std::uint32_t stride;
    std::uint16_t width;
    // The sums' form as the replay takes it: the width for kFirstProduct (at most four), else
    // 4 + the mode; kBlockTurn for a block's turn (its other fields 0).
    std::uint16_t kind;
  };
  struct ReplayEntry {
    std::uint32_t target;
    std::uint32_t source;
  };
  std::vector<ReplayColumn> replayColumns_;
  std::vector<ReplayEntry> replayEntries_;
  void WriteReplay(std::size_t replayUpTo);
  // Both factorisations, from the values in place (source null) or from the caller's: the
  // block-by-block one and the replay, each a body of its plain and its AVX2 copy (Copies, see
  // Kernels.h), as is the substitution. Solves: each block's forward step with x at its turn (see
  // FactoriseAndSolve), then the rest of the substitution.
  template <bool Solves>
  bool FactoriseFrom(const double* source, double* x);
  // The block-by-block one takes the updates without loops written out for their size from
  // UpdateBy, a call of its own in each copy (general), which keeps the loop over the updates short;
  // both take the forward steps without loops written out for their block's size from
  // ForwardBy, a call of its own in each copy (forward), for the same reason.
  // Avx2: the copy for AVX2, which takes the blocks' columns and forward steps written out for
  // AVX2 (BlockTurn::columnsAndForwardAvx2).
  template <bool Solves, bool Avx2, class General, class Forward>
  bool FactoriseBlocks(const double* source, General general, Forward forward, double* x);
  void UpdateBy(const BlockUpdate* update, double* xt, int nrt);
  // The replay takes the rest of the substitution (Solves) after its last block.
  template <bool Solves, bool Avx2, class Forward>
  bool Replay(const double* source, Forward forward, double* x);
  struct BlockTurn;
  // The substitution: the forward step of each block, its rows and its panel among 'rows' and
  // 'values' (by the loops written out for its size, or by forward), then the division by the
  // pivots and the back substitution. Avx2: in the AVX2 copies, which take the loops written out
  // for AVX2.
  static void ForwardBy(const BlockTurn& turn, const int* rows, const double* values, double* x);
  template <bool Avx2, class Forward>
  static void ForwardStep(const BlockTurn& turn, const int* rows, const double* values, double* x,
                          Forward forward);
  template <bool Avx2>
  void DivideAndBack(double* x) const;
  template <bool Avx2>
  void Substitute(double* x) const;
  struct Copies;
  // Each block's turn in the replay and in the substitutions, read from one record: its first
  // column, width and rows, where its rows and its panel start, and the loops written out for a
  // block of its size (see kShortBlockRows and kShortSubstitutionRows), chosen once by Analyse:
  // null where the general loops serve it.
  struct BlockTurn {
    int first;
    int width;
    int rowCount;
    int rowStart;
    std::size_t valueStart;
    void (*forward)(double*, int, const int*, const double*);
    void (*back)(double*, int, const int*, const double*);
    // The same built for AVX2, for the AVX2 copies (where they are built; else the same).
    void (*forwardAvx2)(double*, int, const int*, const double*);
    void (*backAvx2)(double*, int, const int*, const double*);
    bool (*columns)(double*, double*);
    // Both the columns and the forward step, where both are written out for the block's size:
    // its panel, its pivots, the solution, its first column and its rows.
    bool (*columnsAndForward)(double*, double*, double*, int, const int*);
    // The same built for AVX2, for the AVX2 copies (where they are built; else the same).
    bool (*columnsAndForwardAvx2)(double*, double*, double*, int, const int*);
  };
  std::vector<BlockTurn> turns_;
  void ChooseTurns();
  // The caller's values by block, as ReadFrom names them: block t takes
  // source[loadFrom_[q]] at loadAt_[q] of its panel for q in loadStart_[t] .. loadStart_[t + 1] - 1.
  std::vector<std::uint32_t> loadAt_;
  std::vector<std::uint32_t> loadFrom_;
  std::vector<std::size_t> loadStart_;
  // A replayed or small factor's instead: the place of each of the caller's values, all put at
  // once before the first block's turn (see kLoadedAtOnce).
  bool loadsAtOnce_ = false;
  std::vector<std::uint32_t> readPlace_;
  void LoadAll(const double* source);
  // Clears block t's panel at xt and puts the caller's values into it.
  void LoadBlock(int t, double* xt, const double* source) const;
  // Work of Factorise: the factors of the columns that reach a column and where those columns
  // start.
  std::vector<double> sums_;
  std::vector<std::size_t> reachingColumns_;
  // and those of a wide block's columns, four at a time (see FactoriseWideColumns).
  std::vector<double> wideFactors_;
  std::vector<unsigned char> wideDense_;
  // Work of SolveInPlace: the solutions of a block's rows below its columns.
  mutable std::vector<double> gathered_;
};

}  // namespace matrixlib
