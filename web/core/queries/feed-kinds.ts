// Kinds of the day's saves that never change what the feed figures are worked out from.

/** Kinds that never add, take back or change a feeding. */
export const NOT_FEEDING_KINDS: readonly string[] = [
  'chore.done', 'chore.step', 'chore.note', 'chore.skip', 'chore.cheer', 'eggs', 'milk', 'feed.bag', 'feed.buy', 'feed.count',
  'weight', 'note', 'money.set', 'task.done', 'health', 'treat', 'dated', 'inspect', 'mite', 'device.set', 'snapshot',
];

/**
 * Kinds that never change a feed's stock: its feedings, bags, purchases and counts, its rations and
 * the heads they feed, or the farm's feed settings.
 */
export const NOT_FEED_STOCK_KINDS: readonly string[] = [
  'chore.done', 'chore.step', 'chore.note', 'chore.skip', 'chore.cheer', 'eggs', 'milk', 'weight', 'note', 'money.set',
  'task.done', 'health', 'dated', 'inspect', 'mite', 'device.set', 'snapshot',
];
