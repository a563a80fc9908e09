// Kinds of the day's saves whose records never change the farm's animals, groups, chores or settings.

/**
 * Kinds that add to the day's lists (check-offs, step timers, counts, weights, money, feedings, health
 * entries, the farm's pictures, what is done about a problem) and never add or take away a unit or a
 * chore, nor change a unit's name, place, status or breeding, nor the farm's settings. One changes a
 * number of a unit: a candling (a dated entry) takes the eggs it removed out of its egg set's count.
 * A problem's report is not among them: the place it names joins the farm's place names.
 */
export const NOT_UNIT_KINDS: readonly string[] = [
  'chore.done', 'chore.step', 'chore.note', 'chore.skip', 'chore.cheer', 'chore.undo', 'chore.timer', 'eggs', 'milk',
  'weight', 'money.set', 'feed.log', 'feed.bag', 'feed.buy', 'feed.count', 'task.done', 'health', 'dated', 'inspect',
  'mite', 'pic.add', 'pic.remove', 'problem.ack', 'problem.note', 'problem.fix', 'problem.reopen',
];
