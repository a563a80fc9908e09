// The five spreadsheet files of the machine list, for the insurance agent or tax preparer.
import { csvText } from '../../documents';
import type { AppState } from '../../core/state/app-state';
import { centsOf, centsText } from '../../shared/money/cents';
import { machineSpend } from './machine-costs';
import { machineKindName } from './machine-kinds';
import { currentMeter } from './meter';
import { machineList, meterUnitWord } from './units';

const money = (amount: number): string => centsText(centsOf(amount) ?? 0);
const orEmpty = (v: number | string | null): number | string => v ?? '';

/** File name -> CSV text, every machine (retired ones too). */
export function machineFiles(state: AppState, year: number): Record<string, string> {
  const machines = machineList(state.equip.values());
  const name = (eid: string): string => state.equip.get(eid)?.name ?? '';
  const machinesRows = [
    ['name', 'kind', 'make', 'model', 'serial_vin', 'where', 'bought', 'price', 'meter', 'reading', 'retired', `costs_${year}`, 'costs_all_time', 'notes'],
    ...machines.map((m) => {
      const spend = machineSpend(m.eid, state.money.values(), year);
      return [m.name, machineKindName(m.kind), m.make, m.model, m.serial, m.location, orEmpty(m.bought), orEmpty(m.price),
        m.meter === 'none' ? '' : meterUnitWord(state, m), orEmpty(currentMeter(m)), orEmpty(m.retired), money(spend.year), money(spend.all), m.notes];
    }),
  ];
  const done = [['date', 'machine', 'job', 'reading', 'note']];
  const repairs = [['date', 'machine', 'what', 'fixed_by', 'reading', 'cost']];
  const fuel = [['date', 'machine', state.farm.units === 'metric' ? 'litres' : 'gallons', 'reading', 'cost']];
  const parts = [['machine', 'part', 'part_number', 'on_hand', 'tell_me_at']];
  for (const m of machines) {
    const titles = new Map(m.jobs.map((j) => [j.jid, j.title]));
    for (const d of m.done) done.push([d.date, name(m.eid), titles.get(d.jid) ?? '', String(orEmpty(d.meter)), d.note]);
    for (const r of m.repairs) repairs.push([r.date, name(m.eid), r.what, r.shop || 'us', String(orEmpty(r.meter)), r.cost === null ? '' : money(r.cost)]);
    for (const f of m.fuel) fuel.push([f.date, name(m.eid), String(f.amount), String(orEmpty(f.meter)), f.cost === null ? '' : money(f.cost)]);
    for (const p of m.parts) if (!p.gone) parts.push([name(m.eid), p.name, p.partNo, String(p.qty), p.min === null ? '' : String(p.min)]);
  }
  return {
    'machines.csv': csvText(machinesRows),
    'service done.csv': csvText(done),
    'repairs.csv': csvText(repairs),
    'fuel.csv': csvText(fuel),
    'parts on hand.csv': csvText(parts),
  };
}
