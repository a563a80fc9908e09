// The machine list to print or save: one table of every machine, its pictures and the five files.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { routeHref } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import { dollars, fromCents, sumCents } from '../../shared/money/cents';
import { machineSpend } from './machine-costs';
import { machineKindName } from './machine-kinds';
import { currentMeter } from './meter';
import { machineList, meterUnitShort } from './units';
import { oneDecimal } from '../../shared/number-text';

export const PRINT_ROOT = 'machinePrint';
export const MACHINE_FILES_NOTE =
  'For your insurance agent or tax preparer. The machine pictures stay in Barnlow (Export everything in Settings copies them).';

export function machineListPrintMarkup(state: AppState, withRetired: boolean, parent: boolean, today: string): string {
  const back = `<p class="noprint"><a href="${esc(routeHref('equipment'))}">‹ Equipment</a></p>`;
  if (!parent) return `<section id="${PRINT_ROOT}">${back}<p>A parent's phone or PC prints the machine list.</p></section>`;
  const year = Number(today.slice(0, 4));
  const machines = machineList(state.equip.values()).filter((m) => withRetired || !m.retired);
  const paid = fromCents(sumCents(machines.filter((m) => !m.retired).map((m) => m.price ?? 0)));
  const count = `${machines.length} machine${machines.length === 1 ? '' : 's'}`;
  const rows = machines.map((m) => {
    const meter = currentMeter(m);
    return `<tr><td><b>${esc(m.name)}</b><br>${esc(machineKindName(m.kind))}${m.retired ? esc(` - retired ${shortDate(m.retired, today)}`) : ''}</td>` +
      `<td>${esc([m.make, m.model].filter(Boolean).join(' '))}</td><td>${esc(m.serial)}</td><td>${esc(m.location)}</td>` +
      `<td>${m.bought ? esc(shortDate(m.bought, today)) : ''}</td><td>${m.price !== null ? esc(dollars(m.price)) : ''}</td>` +
      `<td>${m.meter !== 'none' && meter !== null ? esc(`${oneDecimal(meter)} ${meterUnitShort(state, m)}`) : ''}</td>` +
      `<td>${esc(dollars(machineSpend(m.eid, state.money.values(), year).year))}</td></tr>`;
  });
  const pictures = machines.filter((m) => m.photo).map((m) =>
    `<figure><img data-pic="${esc(m.photo!)}" alt=""><figcaption>${esc(m.name)}${m.serial ? esc(` · ${m.serial}`) : ''}</figcaption></figure>`);
  return `<section id="${PRINT_ROOT}" class="equipment printable">${back}` +
    `<h1>🚜 ${esc(state.farm.name || 'Farm')} - machine list</h1>` +
    `<p>As of ${esc(shortDate(today, today))} · ${esc(count)}${paid > 0 ? esc(` · bought for ${dollars(paid)} in all (what was paid, not what it's worth now)`) : ''}</p>` +
    `<p class="noprint"><button type="button" class="btn" data-eq="print">🖨 Print</button> <button type="button" class="btn" data-eq="files">💾 Save as spreadsheets</button> ` +
    `<label class="tick"><input type="checkbox" data-eq="retired"${withRetired ? ' checked' : ''}> Include retired / sold</label></p>` +
    `<div class="hscroll"><table class="grid"><thead><tr><th>Machine</th><th>Make / model</th><th>Serial / VIN</th><th>Where</th><th>Bought</th><th>Price</th><th>Hours / miles</th><th>Costs ${year}</th></tr></thead>` +
    `<tbody>${rows.join('')}</tbody></table></div>` +
    (pictures.length ? `<h2>Pictures</h2><div class="eqpics">${pictures.join('')}</div>` : '') +
    '<p class="small">From Barnlow. Costs are the Money entries tagged to each machine (repairs, service, parts, fuel). Not an appraisal or tax advice.</p></section>';
}
