/** The kinds whose events `rec.void` may cancel (`unit.edit` only when it changed nothing but the place). */
export const VOIDABLE_KINDS: ReadonlySet<string> = new Set([
  'batch.proc', 'task.done', 'breed.miss', 'unit.status', 'unit.edit', 'breed', 'weight', 'note', 'health', 'treat',
  'eggs', 'milk', 'inspect', 'mite', 'dated', 'group.count', 'feed.buy', 'feed.log', 'feed.count', 'feed.bag',
  'equip.meter',
]);
