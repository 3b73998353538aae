#pragma once
// The pipe ends' junctions as a scenario's records name them, kept while the scenario's objects
// are bound to the drawing, so that the user learns which ends the drawing did not let keep
// their recorded junction.
#include <cstdint>
#include <string>
#include <vector>

class RecordedConnections {
 public:
  // The junction numbers of every pipe's ends as the pipe records hold them now, and whether the
  // model has a junction of each.
  static RecordedConnections Take();
  // One line for each pipe end whose junction now differs from its record, or whose record names
  // a junction the model does not have: left unconnected, or joined to another junction. Empty
  // when every recorded end kept its junction.
  std::vector<std::string> Lost() const;
  // Shows the lines (if any) in the information window; in a batch run nothing is shown.
  static void Report(const std::vector<std::string>& lines);

 private:
  struct Ends {
    std::int16_t pipe = 0, upstream = 0, downstream = 0;
    // The record names a junction number the model does not have.
    bool upstreamMissing = false, downstreamMissing = false;
  };
  std::vector<Ends> ends_;
};
