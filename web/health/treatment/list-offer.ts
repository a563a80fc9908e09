// After a treatment is saved: what to offer for the farm's own product list.
import type { NewRecord } from '../../core/log/new-record';
import { myprodSet } from '../../core/records/health/my-products';
import type { AppState } from '../../core/state/app-state';
import type { MyProduct } from '../../core/state/types/health';
import type { Unit } from '../../core/state/unit-types';
import { isLabelName } from '../labels';
import type { TreatmentDraft } from './treatment-save';
import { DAYS, typedOrNull } from '../../shared/typed-number';

export type ListOffer =
  | { kind: 'none' }
  /** A name from no list: the product form in its "add" form, filled with what was used. */
  | { kind: 'add'; prefill: Partial<MyProduct> }
  /** A farm product kept for other species: offer a separate one for this species. */
  | { kind: 'separate'; product: MyProduct; prefill: Partial<MyProduct> }
  /** A farm product for this species (or none): its species at once, and the changed values on a yes. */
  | { kind: 'keep'; product: MyProduct; now: NewRecord | null; changed: NewRecord | null };

const num = (text: string): number | null => typedOrNull(text, DAYS);

function prefillOf(d: TreatmentDraft, species: string): Partial<MyProduct> {
  return {
    name: d.name.trim(), active: d.active.trim().toLowerCase(), route: d.route.trim(),
    dose: d.dose.trim().replace(/^≈\s*/, ''), meat_days: num(d.meat), milk_hours: num(d.milk), egg_days: num(d.egg),
    vet: d.vet.trim(), species: [species],
  };
}

export function listOffer(state: AppState, d: TreatmentDraft, unit: Unit, today: string): ListOffer {
  const species = unit.species;
  const pick = d.pick;
  if (pick.kind === 'none' || pick.kind === 'other') {
    const name = d.name.trim().toLowerCase();
    const known = isLabelName(name) || [...state.myProducts.values()].some((p) => p.name.trim().toLowerCase() === name);
    return name && !known ? { kind: 'add', prefill: prefillOf(d, species) } : { kind: 'none' };
  }
  if (pick.kind !== 'mine') return { kind: 'none' };
  const product = pick.product;
  if (product.species.length > 0 && !product.species.includes(species)) {
    return { kind: 'separate', product, prefill: { ...prefillOf(d, species), rate: product.rate } };
  }
  const now = product.species.length === 0 ? myprodSet({ id: product.id, species: [species] }) : null;
  const s = d.snapshot;
  const differs = (a: string, b: string | undefined): boolean => a.trim() !== (b ?? '').trim();
  const changed = s !== null && (differs(d.meat, s.meat) || differs(d.milk, s.milk) || differs(d.egg, s.egg) ||
    differs(d.vet, s.vet) || (!s.worked && differs(d.dose, s.dose)));
  return {
    kind: 'keep', product, now,
    changed: changed
      ? myprodSet({
        id: product.id, ...(s!.worked ? {} : { dose: d.dose.trim() }),
        meat_days: num(d.meat), milk_hours: num(d.milk), egg_days: num(d.egg), vet: d.vet.trim(), entered: today,
      })
      : null,
  };
}
