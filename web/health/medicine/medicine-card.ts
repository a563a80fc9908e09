// The settings card of the farm's own medicines, with the switch that turns dose math on.
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { ask } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { farmSet } from '../../core/records/farm-settings';
import type { AppState } from '../../core/state/app-state';
import type { MyProduct } from '../../core/state/types/health';
import { appendEvents, appState } from '../../core/store/records';
import { productForm } from './product-form';
import { rateText } from './rate-text';
import { medicineSpeciesLabel } from './species-label';

export const DOSE_MATH_QUESTION =
  "Barnlow will multiply the rate YOU saved on a product by the animal's latest weight, and show the math. It's arithmetic on your numbers, not advice - check the result against the label or your vet before you give it. Weights older than 60 days, missing weights and doses more than double the last one get a warning.";

function speciesLabels(p: MyProduct): string {
  return p.species.map(medicineSpeciesLabel).join(', ');
}

function plural(n: number, one: string, many: string): string {
  return n === 1 ? one : many;
}

function doseLine(p: MyProduct): string {
  const rate = p.rate ? rateText(p.rate) : '';
  const dose = p.dose || rate;
  if (!dose) return '';
  let calc = '';
  if (rate) calc = dose.replace(/\s+/g, '') === rate.replace(/\s+/g, '') ? ' 🧮' : ` 🧮 <span class="muted">(${esc(rate)})</span>`;
  return `<br>Dose: ${esc(dose)}${calc}`;
}

function withdrawalLine(p: MyProduct): string {
  const parts: string[] = [];
  if (p.meat_days !== null) parts.push(`meat ${p.meat_days} ${plural(p.meat_days, 'day', 'days')}`);
  if (p.milk_hours !== null) parts.push(`milk ${p.milk_hours} hours`);
  if (p.egg_days !== null) parts.push(`eggs ${p.egg_days} ${plural(p.egg_days, 'day', 'days')}`);
  return parts.length ? `<br>Withdrawal: ${esc(parts.join(' · '))}` : '';
}

function productRow(p: MyProduct): string {
  const species = p.species.length ? esc(speciesLabels(p)) : '<span class="muted">Not set - tap Edit to pick</span>';
  return (
    `<li><b>${esc(p.name)}</b>` +
    (p.active ? `<span class="muted"> · ${esc(p.active)}</span>` : '') +
    (p.route ? `<span class="muted"> · ${esc(p.route)}</span>` : '') +
    `<br>For: ${species}${doseLine(p)}${withdrawalLine(p)}` +
    (p.vet ? `<br>Vet: ${esc(p.vet)}` : '') +
    `<br><button class="mini" type="button" data-edit="${esc(p.id)}">Edit</button></li>`
  );
}

/** The farm's products by name, then by their species labels. */
export function sortedProducts(state: AppState): MyProduct[] {
  return [...state.myProducts.values()].sort((a, b) =>
    a.name.localeCompare(b.name) || speciesLabels(a).localeCompare(speciesLabels(b)));
}

export function medicineCard(state: AppState): string {
  const products = sortedProducts(state);
  return (
    `<div class="card" id="medCard"><h2>💊 Medicine - your farm's products</h2>` +
    `<p class="muted">Products you typed in a treatment (or add here) - with your dose, withdrawals and vet. Pick one in a treatment and it's filled in, marked as yours.</p>` +
    (products.length ? `<ul class="tl">${products.map(productRow).join('')}</ul>` : `<p class="muted">None yet.</p>`) +
    `<p><button class="btn ghost" id="medAdd" type="button">+ Add a product</button></p>` +
    `<label class="chk"><input type="checkbox" id="medDose"${state.farm.doseCalc ? ' checked' : ''}> 🧮 Work out doses from my rates (Your rate × the animal's latest weight)</label>` +
    (products.some((p) => p.rate) ? `<p class="muted"><small>🧮 = the product has a rate saved, so the dose can be worked out from the animal's weight.</small></p>` : '') +
    `</div>`
  );
}

export function wireMedicineCard(root: ParentNode): void {
  const card = $('#medCard', root);
  if (!card) return;
  $('#medAdd', card)?.addEventListener('click', () => productForm());
  for (const button of $$<HTMLButtonElement>('button[data-edit]', card)) {
    button.addEventListener('click', () => {
      const product = appState.myProducts.get(button.dataset.edit ?? '');
      if (product) productForm(product);
    });
  }
  const tick = $<HTMLInputElement>('#medDose', card);
  tick?.addEventListener('change', async () => {
    const on = tick.checked;
    if (on && !(await ask('Work out doses', DOSE_MATH_QUESTION, 'Turn it on'))) {
      tick.checked = false;
      return;
    }
    await appendEvents(farmSet({ doseCalc: on }));
    toast(on ? 'Dose math is on' : 'Dose math is off');
  });
}
