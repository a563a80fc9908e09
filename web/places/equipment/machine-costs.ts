// What a machine cost, how much fuel it uses, and the parts running low.
import type { Equipment, Part } from '../../core/state/types/equipment';
import type { MoneyRow } from '../../core/state/types/money';
import { centsOf, fromCents } from '../../shared/money/cents';

export interface MachineSpend {
  year: number;
  all: number;
  n: number;
}

/** The machine's expenses: those dated in the year, all of them, and how many, each to the cent. */
export function machineSpend(eid: string, money: Iterable<MoneyRow>, year: number): MachineSpend {
  const prefix = `${String(year).padStart(4, '0')}-`;
  let yearCents = 0;
  let allCents = 0;
  let n = 0;
  for (const row of money) {
    if (row.kind !== 'expense' || row.equip !== eid) continue;
    const cents = centsOf(row.amount) ?? 0;
    allCents += cents;
    if (row.date.startsWith(prefix)) yearCents += cents;
    n++;
  }
  return { year: fromCents(yearCents), all: fromCents(allCents), n };
}

export interface FuelRate {
  rate: number;
  per: 'hour' | 'mile';
}

/** Fuel an hour, or miles per unit of fuel, from the fill-ups with a meter; null without two. */
export function fuelRate(machine: Equipment): FuelRate | null {
  if (machine.meter === 'none') return null;
  const fills = machine.fuel.filter((f) => f.meter !== null && f.amount > 0).sort((a, b) => a.meter! - b.meter!);
  if (fills.length < 2) return null;
  const span = fills[fills.length - 1]!.meter! - fills[0]!.meter!;
  let fuel = 0;
  for (let i = 1; i < fills.length; i++) fuel += fills[i]!.amount;
  if (!(span > 0 && fuel > 0)) return null;
  return machine.meter === 'hours'
    ? { rate: Math.round((fuel / span) * 100) / 100, per: 'hour' }
    : { rate: Math.round((span / fuel) * 10) / 10, per: 'mile' };
}

/** The machine's parts at or below their low mark. */
export function lowPartsOf(machine: Equipment): Part[] {
  return machine.parts.filter((p) => !p.gone && p.min !== null && p.qty <= p.min);
}

/** Every low part of the machines in use. */
export function lowParts(machines: Iterable<Equipment>): { e: Equipment; p: Part }[] {
  const found: { e: Equipment; p: Part }[] = [];
  for (const e of machines) if (!e.retired) for (const p of lowPartsOf(e)) found.push({ e, p });
  return found;
}
