// How device authority applies to each event kind.
//   open        every device, at every time
//   parent      parent devices only, at every time
//   restricted  ignored when restricted
//   treat       ignored when restricted and the device lacks the treat permission
// The other rules are applied by the kind's own handler:
//   add-only    removal ignored when restricted; adding allowed
//   own-24h     when restricted, an existing record only by its own device within 24 hours
//   partial     when restricted, only part is taken
//   note-thread adding always; changing or removing an entry by the rules of note threads
//   call-owner  the call's own device or a parent
//   own-rules   device.set and rec.void
export type KindRule =
  | 'open' | 'parent' | 'restricted' | 'treat'
  | 'add-only' | 'own-24h' | 'partial' | 'note-thread' | 'call-owner' | 'own-rules';

const RULE_KINDS: Readonly<Record<KindRule, readonly string[]>> = {
  open: [
    'terms.ok', 'unit.add', 'unit.status', 'group.count', 'breed.custom', 'health', 'note', 'breed', 'breed.check',
    'breed.miss', 'birth', 'weight', 'pic.add', 'milk', 'eggs', 'inspect', 'mite', 'dated', 'hatch', 'call.out',
    'equip.meter', 'equip.done', 'equip.stock', 'graze.split', 'chore.done', 'chore.timer', 'problem.report',
    'problem.ack', 'problem.reopen', 'project.set', 'photo.submit', 'photo.keep', 'feed.buy', 'feed.log', 'feed.bag',
    'feed.count', 'activity.set', 'notes.set', 'task.done', 'task.snooze', 'change.req',
  ],
  parent: [
    'birth.edit', 'chore.set', 'chorelib.add', 'chorelib.remove', 'chore.skip', 'chore.doneby', 'chore.cheer',
    'mitem.set', 'snapshot', 'photo.review', 'photo.delete', 'photo.cleanup', 'med.ack', 'change.decide', 'sitter.link',
  ],
  restricted: [
    'equip.set', 'equip.job', 'equip.part', 'unit.remove', 'batch.set', 'batch.start', 'batch.proc', 'horse.set',
    'board.charge', 'horse.paper', 'treat.dryok', 'paddock.set', 'paddock.rename', 'processor.set', 'unit.toproc',
    'person.set', 'problem.fix', 'alert.set', 'feed.set', 'ration.set',
  ],
  treat: ['treat', 'myprod.set'],
  'add-only': ['equip.fuel', 'procday.set'],
  'own-24h': ['equip.repair', 'grass.check', 'graze.set', 'breed.edit', 'task.undo'],
  partial: ['farm.set', 'unit.edit', 'unit.photo', 'pic.remove', 'chore.step', 'chore.undo', 'money.set'],
  'note-thread': ['problem.note', 'health.note', 'chore.note'],
  'call-owner': ['call.note'],
  'own-rules': ['device.set', 'rec.void'],
};

/** The authority rule of every kind the reducer knows. */
export const KIND_RULES: ReadonlyMap<string, KindRule> = new Map(
  (Object.entries(RULE_KINDS) as [KindRule, readonly string[]][]).flatMap(([rule, kinds]) => kinds.map((k) => [k, rule] as const)),
);
