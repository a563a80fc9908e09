// The cost lines of an animal's page: what it cost so far, what it sold for, and the cost of gain.
import { esc } from '../../core/kit/escape';
import { LB_PER_KG } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { animalCosts } from './animal-costs';
import { dollars } from '../../shared/money/cents';

export interface CostLine {
  label: string;
  /** Markup, every value escaped. */
  html: string;
}

/** No lines for a meat batch (it shows its own economics) or an animal with no cost and no income. */
export function animalCostLines(state: AppState, unit: Unit, today: string): CostLine[] {
  if (unit.batch) return [];
  const c = animalCosts(state, unit.uid, today);
  if (!c || (c.total === 0 && c.income === 0)) return [];
  const parts = ([['bought', c.purchase], ['feed', c.feed], ['vet', c.vet], ['other', c.other]] as const)
    .filter(([, v]) => v !== 0).map(([word, v]) => `${word} ${dollars(v)}`);
  const lines: CostLine[] = [{
    label: 'Costs so far',
    html: `<a href="#/money/animals">${esc(dollars(c.total))}</a>` + (c.head > 1 ? ` · ${esc(dollars(c.perHead))} a head` : '') +
      (parts.length ? ` <small class="muted">(${esc(parts.join(', '))})</small>` : ''),
  }];
  if (c.sale > 0 && c.profit !== null) {
    const extra = c.income > c.sale ? ` + ${esc(dollars(c.income - c.sale))} premiums / Other` : '';
    const word = c.profit < 0 ? 'Loss' : 'Profit';
    lines.push({
      label: 'Sold for',
      html: `${esc(dollars(c.sale))}${extra} · <b${c.profit < 0 ? ' class="bad"' : ''}>${word} ${esc(dollars(c.profit))}</b>`,
    });
  }
  if (c.costPerKgGain !== null) {
    const metric = state.farm.units === 'metric';
    lines.push({
      label: `Cost per ${metric ? 'kg' : 'lb'} of gain`,
      html: esc(dollars(metric ? c.costPerKgGain : c.costPerKgGain / LB_PER_KG)),
    });
  }
  return lines;
}
