// The Settings card where the farm picks the year-end line of each money category.
import { errorText } from '../../core/error-text';
import { sentenceCase } from '../../animals';
import { $, $$ } from '../../core/kit/dom';
import { holdTyping } from '../../core/kit/held-typing';
import { esc } from '../../core/kit/escape';
import { toast } from '../../core/kit/toast';
import { farmSet } from '../../core/records/farm-settings';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind } from '../../core/state/types/money';
import { appendEvents } from '../../core/store/records';
import { LEFT_OFF, MONEY_CATEGORIES, OWN_LINE_MAX, SCHEDULE_F_LINES } from './tax-line-data';
import { chosenTaxLine, defaultTaxLine, taxLineKey } from './tax-lines';
import { settle } from '../../core/kit/save';

const OWN = '__own';
/** The folds left open, kept across the redraws that every saved change brings. */
const openFolds = new Set<MoneyKind>();
const ROOT = 'taxLinesCard';

const option = (value: string, label: string, on: boolean): string =>
  `<option value="${esc(value)}"${on ? ' selected' : ''}>${esc(label)}</option>`;

function lineSelect(state: AppState, kind: MoneyKind, category: string): string {
  const usual = defaultTaxLine(category, kind);
  const chosen = chosenTaxLine(state, category, kind);
  const listed = SCHEDULE_F_LINES[kind];
  const options = [option('', `${usual} (Usual)`, chosen === '')];
  for (const line of listed) if (line !== usual) options.push(option(line, line, line === chosen));
  if (chosen !== '' && chosen !== LEFT_OFF && !listed.includes(chosen)) options.push(option(chosen, chosen, true));
  options.push(option(OWN, 'Type your own…', false), option(LEFT_OFF, 'Leave it off the totals', chosen === LEFT_OFF));
  return `<select class="ylSel" data-key="${esc(taxLineKey(kind, category))}">${options.join('')}</select>`;
}

function section(state: AppState, kind: MoneyKind, summary: string): string {
  const rows = MONEY_CATEGORIES[kind].map((category) =>
    `<tr><td>${esc(sentenceCase(category))}</td><td>${lineSelect(state, kind, category)}</td></tr>`);
  return `<details data-fold="${kind}"${openFolds.has(kind) ? ' open' : ''}><summary>${esc(summary)}</summary><table class="tbl"><tbody>${rows.join('')}</tbody></table></details>`;
}

export function taxLinesCard(state: AppState): string {
  return `<div class="card" id="${ROOT}"><h3>Year-end records - where each category goes</h3>` +
    '<p class="muted">Pick the line each category is listed under on <a href="#/yearend">Year-end records</a>. ' +
    "It starts with Barnlow's usual picks; whatever you choose is what prints. Records for your preparer - not a tax form.</p>" +
    section(state, 'expense', 'Expenses') + section(state, 'income', 'Income') +
    `<button type="button" class="btn ghost" id="ylReset">Reset to Barnlow's usual</button></div>`;
}

/** The farm's choices as a plain map of texts. */
function currentMap(state: AppState): Record<string, string> {
  const out: Record<string, string> = {};
  const stored = state.farm.taxLines;
  if (stored && typeof stored === 'object') {
    for (const [key, value] of Object.entries(stored)) if (typeof value === 'string') out[key] = value;
  }
  return out;
}

/** Saves the whole map; answers whether it was written. */
async function save(taxLines: Record<string, string>): Promise<boolean> {
  try {
    await appendEvents(farmSet({ taxLines }));
  } catch (err) {
    toast(`Couldn't save: ${errorText(err)}`);
    return false;
  }
  toast('Saved');
  return true;
}

/** Wires the card: each change saves the whole map; "Type your own…" asks for the line first. */
export function wireTaxLinesCard(root: ParentNode, state: () => AppState, redraw: () => void): void {
  const card = $<HTMLElement>(`#${ROOT}`, root);
  if (!card) return;
  for (const fold of $$<HTMLDetailsElement>('details[data-fold]', card)) {
    fold.addEventListener('toggle', () => {
      const kind = fold.dataset.fold === 'income' ? 'income' : 'expense';
      if (fold.open) openFolds.add(kind);
      else openFolds.delete(kind);
    });
  }
  for (const select of $$<HTMLSelectElement>('select.ylSel', card)) {
    const key = select.dataset.key ?? '';
    select.addEventListener('change', () => {
      const map = currentMap(state());
      const typing = select.nextElementSibling?.classList.contains('ylOwn') ? select.nextElementSibling : null;
      if (select.value === OWN) {
        if (typing) return;
        select.insertAdjacentHTML('afterend', '<span class="ylOwn"><input type="text" placeholder="E.g. Line 32 - Hoof care">' +
          '<button type="button" class="btn">OK</button></span>');
        const own = select.nextElementSibling as HTMLElement;
        holdTyping(own);
        const input = $<HTMLInputElement>('input', own)!;
        input.focus();
        $('button', own)?.addEventListener('click', () => {
          const line = input.value.trim().slice(0, OWN_LINE_MAX);
          if (!line) return;
          settle(save({ ...currentMap(state()), [key]: line }).then((ok) => ok && redraw()));
        });
        return;
      }
      // A line of its own given up: its box goes, and with it the hold on the page.
      typing?.remove();
      if (select.value) map[key] = select.value;
      else delete map[key];
      settle(save(map));
    });
  }
  $('#ylReset', card)?.addEventListener('click', () => settle(save({}).then((ok) => ok && redraw())));
}
