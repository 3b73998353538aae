#pragma once
// Kbase: the link to the cost-estimating program. This build has no cost-estimating program to
// talk to, so the link never opens and every run of it ends at its failed-open path.
class CancelForm;

namespace Kbase {

// Opens the linked program's project; false when it cannot be opened (always, in this build).
bool InitKbaseProject();
// Checks the linked pipes and pumps against the cost-estimating program's scenario while the
// progress window is shown in its validate mode; a link that cannot be opened is reported
// ("Error initializing Aspen Kbase project.") and the progress window closed.
void ValidateKbase(CancelForm& progress);

}  // namespace Kbase
