// The weigh dialog of an animal or a group.
import { refuse } from '../../core/kit/refusal';
import { dIn, readPastDate, val } from '../../core/kit/date-fields';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { ask, modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { unitName } from '../../core/queries/units';
import { weightUnit } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import { readNumber } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import type { FormContext } from './form-context';
import { field, noteArea } from './form-fields';
import { weighRecords } from './weigh-records';

export function weighFormHtml(state: AppState, unit: Unit, today: string): string {
  const group = unit.kind === 'group'
    ? field(`How many weighed (Blank = whole group, total ÷ ${readNumber(unit.count) ?? 0})`,
      '<input type="number" id="fWeighed" inputmode="numeric" min="1">') +
      '<label class="chk"><input type="checkbox" id="fTotal" checked> The number above is the TOTAL for the ones weighed</label>'
    : '';
  return field('Date', dIn('fDate', today)) +
    field('Weight', `<input type="text" id="fWeight" inputmode="decimal" placeholder="${esc(`E.g. 5.2 (${weightUnit(state.farm.units)}) or 12 oz / 2.3 kg`)}">`) +
    group + field('Note', noteArea('fNote', ''));
}

export function weighForm(ctx: FormContext, unit: Unit): void {
  modal(`Weigh - ${unitName(unit)}`, weighFormHtml(ctx.state(), unit, ctx.today()), async (root) => {
    const date = readPastDate(root);
    if (date === null) return false;
    const result = weighRecords(ctx.state(), unit, {
      date, weight: val(root, '#fWeight'), weighed: val(root, '#fWeighed'),
      total: $<HTMLInputElement>('#fTotal', root)?.checked === true, note: val(root, '#fNote'),
    });
    if ('alert' in result) {
      return refuse(root, result.alert);
    }
    if (result.confirm && !(await ask('Check the weight', result.confirm, 'Save anyway'))) return false;
    await ctx.append(...result.records);
    toast(result.toast);
    return true;
  });
}
