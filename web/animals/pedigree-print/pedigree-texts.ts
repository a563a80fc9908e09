// The words of a printed pedigree: the breeder block, the animal's header lines, the headings and names.
import { usDate } from '../../core/dates';
import { breedText } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { coiPercent } from '../pedigree/coi-words';
import { pedigreeDepth } from '../pedigree/depth';
import { inbreedingOf } from '../pedigree/inbreeding';
import { boxLines, legsText } from '../pedigree-card/box-lines';
import { speciesLabel } from '../unit-words';

const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : '');
const joined = (parts: readonly string[], sep: string): string => parts.filter((p) => p !== '').join(sep);

export const farmName = (state: AppState): string => text(state.farm.name);

/** The breeder name set for pedigrees, else the farm's name. */
export function pedigreeFarmName(state: AppState): string {
  return text(state.farm.pedName) || farmName(state);
}

/** The farm's name under the breeder name, when that differs from it. */
export function secondFarmName(state: AppState): string {
  const ped = text(state.farm.pedName);
  const name = farmName(state);
  return ped && ped.toLowerCase() !== name.toLowerCase() ? name : '';
}

export function farmContactLines(state: AppState): string[] {
  const f = state.farm;
  return [
    ...text(f.address).split(/\r?\n/).map((l) => l.trim()),
    joined([text(f.phone), text(f.email)], ' · '),
    text(f.website),
  ].filter((l) => l !== '');
}

const outside = (unit: Unit): boolean => unit.status === 'reference';

export function breederLine(state: AppState, unit: Unit): string {
  if (unit.breeder.trim()) return unit.breeder.trim();
  if (outside(unit)) return '';
  return unit.birthId !== null || !unit.acquired ? farmName(state) : '';
}

export function ownerLine(state: AppState, unit: Unit): string {
  if (unit.owner) {
    const name = state.people.get(unit.owner)?.name;
    if (typeof name === 'string' && name.trim()) return name.trim();
  }
  return outside(unit) ? '' : farmName(state);
}

const sexName = (sex: string): string => (sex === 'F' ? 'Female' : sex === 'M' ? 'Male' : '');

/** Up to four lines under the animal's name: kind, papers, breeder and owner, what is known. */
export function pedigreeHeaderLines(state: AppState, unit: Unit, showInbreeding: boolean): string[] {
  const known = pedigreeDepth(state, unit.uid);
  return [
    joined([speciesLabel(unit.species), breedText(unit), unit.color, sexName(unit.sex)], ' · '),
    joined([
      unit.tag ? `Ear / ID: ${unit.tag}` : '', unit.regNo ? `Reg ${unit.regNo}` : '', unit.gcNo ? `GC ${unit.gcNo}` : '',
      legsText(unit.legs), unit.birth ? `Born ${usDate(unit.birth)}` : '', boxLines(state, unit, ['wt'], false)[0] ?? '',
    ], ' · '),
    joined([breederLine(state, unit) ? `Breeder: ${breederLine(state, unit)}` : '', ownerLine(state, unit) ? `Owner: ${ownerLine(state, unit)}` : ''], '     '),
    joined([
      showInbreeding ? `Inbreeding: ${coiPercent(inbreedingOf(state, unit.uid))}` : '',
      `${known} generation${known === 1 ? '' : 's'} known`,
    ], ' · '),
  ].filter((l) => l !== '');
}

export function generationHeading(n: number): string {
  if (n === 1) return 'Parents';
  if (n === 2) return 'Grandparents';
  if (n === 3) return 'Great-grandparents';
  return `${n - 2}× Great-grandparents`;
}

/** The animal's name, else its tag. */
export const nameOrTag = (unit: Unit): string => unit.name || unit.tag || '?';

/** Stored generations clamped into 3 to 6 (4 when unreadable). */
export function printedGenerations(stored: unknown): number {
  const n = typeof stored === 'number' && Number.isFinite(stored) ? Math.round(stored) : 4;
  return Math.max(3, Math.min(6, n));
}
