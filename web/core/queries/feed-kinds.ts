// Kinds of the day's saves that never change what the feed figures are worked out from.

/** Kinds that never add, take back or change a feeding. */
export const NOT_FEEDING_KINDS: readonly string[] = [
  'chore.done', 'chore.step', 'chore.note', 'chore.skip', 'chore.cheer', 'eggs', 'milk', 'feed.bag', 'feed.buy', 'feed.count',
  'weight', 'note', 'money.set', 'task.done', 'health', 'treat', 'dated', 'inspect', 'mite', 'device.set', 'snapshot',
];

/**
 * Kinds that never change a feed's stock: its feedings, bags, purchases and counts, its rations and
 * the heads they feed, or the farm's feed settings. A treatment, a step timer, the farm's pictures and
 * the problem reports are among them: a report about an animal adds to its health list and the place it names
 * to the farm's place names, neither of which a feed figure reads.
 */
export const NOT_FEED_STOCK_KINDS: readonly string[] = [
  'chore.done', 'chore.step', 'chore.note', 'chore.skip', 'chore.cheer', 'chore.timer', 'eggs', 'milk', 'weight', 'note',
  'money.set', 'task.done', 'health', 'treat', 'dated', 'inspect', 'mite', 'device.set', 'snapshot', 'pic.add', 'pic.remove',
  'problem.report', 'problem.ack', 'problem.note', 'problem.fix', 'problem.reopen',
];
