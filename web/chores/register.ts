// The chores subsystem's pages, cards and services. The schedule and the counts are pure reads
// of the farm state, imported where they are used; nothing of theirs needs registering.
