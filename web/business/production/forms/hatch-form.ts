// The hatch of an egg set: how it went, and the group of young it becomes.
import { localToday, shortDate } from '../../../core/dates';
import { modal, stepper, toast, val, wireSteppers } from '../../../core/kit';
import { unitName } from '../../../core/queries/units';
import { hatchEntry } from '../../../core/records/production/hatch-and-snapshot';
import type { Unit } from '../../../core/state/unit-types';
import { appendEvents, newId } from '../../../core/store/records';
import { speciesPack } from '../../../animals';
import { readPastDate } from '../../../core/kit/date-fields';
import { eggKindLabel } from '../../../animals';
import { hatchFigures, hatchToast } from '../entry-reads';
import { dateField, textField } from './fields';

export function hatchBody(unit: Unit, today: string): string {
  const young = speciesPack(unit.species)?.words.young_plural || 'young';
  const kind = unit.subtype || unit.species;
  return dateField('Date', today) + stepper('fHatched', Number(unit.count ?? 0) || 0, 'Hatched') +
    stepper('fHelped', 0, 'Of those, helped out') + stepper('fDis', 0, 'Died in the shell') +
    stepper('fClear', 0, 'Clear / Never started') +
    textField('fName', `Name for the ${young}`, '', `${eggKindLabel(kind)} hatched ${shortDate(today, today)}`);
}

export function hatchForm(unit: Unit, done: (groupUid: string | null) => void): HTMLElement {
  const box = modal(`Hatch - ${unitName(unit)}`, hatchBody(unit, localToday()), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    const count = Number(unit.count ?? 0) || 0;
    const figures = hatchFigures({
      hatched: val(root, '#fHatched'), assisted: val(root, '#fHelped'), dis: val(root, '#fDis'), clear: val(root, '#fClear'),
    }, count);
    const group = figures.hatched > 0 ? { uid: newId(), name: val(root, '#fName') || 'Hatch', purpose: '' } : null;
    await appendEvents(hatchEntry({ uid: unit.uid, date, ...figures, group }));
    toast(hatchToast(figures.hatched, count));
    done(group?.uid ?? null);
    return true;
  });
  wireSteppers(box);
  return box;
}
