#pragma once
// Fetching pipe and junction records ahead of the solver's passes over them. A pass made once a
// solution over thousands of records reads a few values from each, lying on lines of their own,
// so that every record misses the cache and the reading waits for memory; the pass works too
// little per record for the processor to overlap the misses by itself. A pass that knows its next
// records asks for their lines a few records ahead. Asking changes nothing but the cache.
#include <cstddef>
#include <cstdint>

#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace SOLVMOD {

// How many records ahead of its reading a pass asks for their lines: enough to cover a miss
// behind the work of a few records, few enough for the requests to stay in flight.
inline constexpr std::ptrdiff_t kRecordsAhead = 8;

[[gnu::always_inline]] inline void FetchLine(const void* place) { __builtin_prefetch(place, 0, 3); }
[[gnu::always_inline]] inline void FetchLineToWrite(const void* place) { __builtin_prefetch(place, 1, 3); }

// A pass over the records of a model asks for them ahead from this many records on: a smaller
// model's records stay in the cache from the passes of the pressure iterations, and asking for
// them again would only add work to every record.
inline constexpr std::ptrdiff_t kFetchAheadFromRecords = 256;
// Whether a pass over that many records asks for them ahead.
inline constexpr bool FetchesAhead(std::ptrdiff_t records) { return records >= kFetchAheadFromRecords; }

// A pass whose next records are found through lists read in an order of their own (the pipe and
// junction lists' slots, a list kept by pipe) asks for those lists' lines twice as far ahead as
// for the records', so that finding a record ahead does not wait either.
inline constexpr std::ptrdiff_t kSlotsAhead = 2 * kRecordsAhead;

// The junction at list index j, or null outside the list.
[[gnu::always_inline]] inline const CJctCommon* FetchedJct(std::int16_t j) {
  return j >= 1 && j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size()
             ? GLOBAL::JctList[static_cast<std::size_t>(j)].get()
             : nullptr;
}

// The slot of pipe p in the pipe list (a list index the caller knows to be in the list; the sign
// is ignored).
[[gnu::always_inline]] inline void FetchPipeSlot(std::int16_t p) {
  FetchLine(GLOBAL::PipeList.data() + (p < 0 ? -p : p));
}

// The slot of junction j in the junction list (j outside the list asks for nothing).
[[gnu::always_inline]] inline void FetchJctSlot(std::int16_t j) {
  if (j >= 1 && j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size()) {
    FetchLine(GLOBAL::JctList.data() + j);
  }
}

// The record of pipe p (a list index the caller knows to be in the list; the sign is ignored),
// null where the list holds none.
[[gnu::always_inline]] inline const CPipe* FetchedPipe(std::int16_t p) {
  return GLOBAL::PipeList[static_cast<std::size_t>(p < 0 ? -p : p)].get();
}

// The pipe's density and flow area with what scales it (its count of parallel pipes and internal
// layer flag; the pipe's first line holds its area scaling).
[[gnu::always_inline]] inline void FetchPipeDensityAndArea(const CPipe& pipe) {
  FetchLine(&pipe.ScalingFactor);
  FetchLine(pipe.PlaceOfRho());
  FetchLine(pipe.PlaceOfArea());
  FetchLine(pipe.PlaceOfParallelCount());
  FetchLine(pipe.PlaceOfLayerFlag());
}

// Every line of a small record (a leg); null asks for nothing.
template <class Record>
[[gnu::always_inline]] inline void FetchRecord(const Record* record) {
  if (!record) return;
  for (std::size_t at = 0; at < sizeof(Record); at += 64) FetchLine(reinterpret_cast<const char*>(record) + at);
}

// The junction's elevations (j outside the list asks for nothing).
[[gnu::always_inline]] inline void FetchJctElevation(std::int16_t j) {
  if (const CJctCommon* jct = FetchedJct(j)) FetchLine(jct->PlaceOfElevations());
}

// The junction's pressure (j outside the list asks for nothing).
[[gnu::always_inline]] inline void FetchJctPressure(std::int16_t j) {
  if (const CJctCommon* jct = FetchedJct(j)) FetchLine(&jct->OutputPressureStag);
}

}  // namespace SOLVMOD
