import { describe, expect, it } from 'vitest';
import {
  BREEDS, CULL_REASONS, LOSS_REASONS, MISSING_REASONS, POULTRY_KINDS, PURPOSES, REGIONAL_SETTINGS, SALE_REASONS,
  SPECIES_IDS, SPECIES_LOSS_REASONS, SPECIES_PACKS, type Milestone,
} from '../../../../web/animals/species';

const milestones: Milestone[] = SPECIES_IDS.flatMap((id) => [...SPECIES_PACKS[id].milestones]);

function tally(values: readonly (string | undefined)[]): Record<string, number> {
  const out: Record<string, number> = {};
  for (const v of values) if (v !== undefined) out[v] = (out[v] ?? 0) + 1;
  return out;
}

describe('milestone census', () => {
  it('has 258 milestones, per species as listed, with unique prefixed ids', () => {
    expect(milestones).toHaveLength(258);
    expect(Object.fromEntries(SPECIES_IDS.map((id) => [id, SPECIES_PACKS[id].milestones.length]))).toEqual({
      rabbit: 23, goat: 27, sheep: 24, cattle: 22, swine: 25, poultry: 22, camelid: 23, bee: 20, equine: 22,
      dog: 12, cat: 9, guinea_pig: 10, pigeon: 6, deer: 7, bison: 6,
    });
    expect(new Set(milestones.map((m) => m.id)).size).toBe(258);
    const prefix: Record<string, string> = {
      rabbit: 'rb_', goat: 'gt_', sheep: 'shp_', cattle: 'ctl_', swine: 'sw_', poultry: 'py_', camelid: 'cm_',
      bee: 'bee_', equine: 'eq_', dog: 'dg_', cat: 'ct_', guinea_pig: 'gp_', pigeon: 'pg_', deer: 'dr_', bison: 'bi_',
    };
    for (const id of SPECIES_IDS) {
      for (const m of SPECIES_PACKS[id].milestones) expect(m.id.startsWith(prefix[id]!), m.id).toBe(true);
    }
  });

  it('counts kinds and categories', () => {
    expect(tally(milestones.map((m) => m.kind))).toEqual({ task: 194, observe: 32, alert: 31, lock: 1 });
    expect(tally(milestones.map((m) => m.category))).toEqual({
      breeding: 60, health: 40, procedure: 23, neonatal: 23, growth: 20, incubation: 10, id: 9, movement: 9,
      compliance: 9, nutrition: 8, queen: 8, nesting: 6, parasite: 6, queen_rearing: 5, processing: 3, dairy: 3,
      brooder: 3, housing: 2, fiber: 2, varroa: 2, seasonal: 2, production: 1, inspection: 1, swarm: 1,
      training: 1, handling: 1,
    });
    expect(milestones.filter((m) => m.kind === 'lock').map((m) => m.id)).toEqual(['gp_first_breed_stop']);
  });

  it('counts repeats, critical ones, details and conditions', () => {
    expect(milestones.filter((m) => m.repeat_days !== undefined)).toHaveLength(21);
    expect(milestones.filter((m) => m.notify === 'critical').map((m) => m.id))
      .toEqual(['rb_nest_box_in', 'py_lockdown', 'bee_graft_move']);
    expect(milestones.filter((m) => m.detail !== undefined)).toHaveLength(9);
    expect(tally(milestones.map((m) => m.condition))).toEqual({
      'sex=F': 10, 'purpose!=meat': 6, 'sex=M': 4, 'purpose=dairy': 2, 'sex=F,never_bred': 2, 'purpose=meat': 1,
      'sex=F,purpose=dairy': 1, 'subtype=chicken|bantam': 1, 'breed=cornish_cross': 1,
      'breed=freedom_ranger|red_ranger': 1, 'season!=dormant': 1, caslick: 1,
    });
  });

  it('binds the 18 region milestones to their switches', () => {
    const byRegion: Record<string, string[]> = {};
    for (const m of milestones) if (m.region) (byRegion[m.region] ??= []).push(m.id);
    expect(byRegion).toEqual({
      selenium_deficient: ['gt_bose', 'shp_bose', 'shp_lamb_bose'], temperate: ['bee_winter_prep', 'bee_winter_oa'],
      us: ['eq_coggins', 'bi_brucellosis'], rhdv2: ['rb_rhdv2'], copper_deficient: ['gt_copper'],
      mareks: ['py_mareks'], npip: ['py_npip'], northern_winter: ['cm_vit_d'], white_tail_deer_range: ['cm_mw'],
      apiary_registration: ['bee_registration'], heartworm: ['dg_heartworm'], pmv: ['pg_pmv'], velvet: ['dr_velvet'],
      cwd_program: ['dr_cwd'],
    });
    const codes = REGIONAL_SETTINGS.map((r) => r.code);
    expect(codes).toHaveLength(14);
    for (const region of Object.keys(byRegion)) expect(codes).toContain(region);
  });

  it('gives eggs milestones only to egg species and a due milestone to every live-bearing pack', () => {
    const eggIds = milestones.filter((m) => m.applies_to === 'eggs').map((m) => m.id);
    expect(eggIds).toHaveLength(10);
    expect(milestones.filter((m) => m.anchor === 'set_date').map((m) => m.id)).toEqual(eggIds);
    const dues = milestones.filter((m) => m.id.endsWith('_due'));
    expect(dues).toHaveLength(12);
    for (const m of dues) expect([m.anchor, m.applies_to, m.offset]).toEqual(['due_date', 'dam', 0]);
  });
});

describe('vocabulary census', () => {
  it('has 226 breeds in the listed numbers', () => {
    const counts = Object.fromEntries(Object.entries(BREEDS).map(([sp, names]) => [sp, names!.length]));
    expect(counts).toEqual({
      rabbit: 53, goat: 16, sheep: 19, cattle: 19, swine: 13, poultry: 31, camelid: 6, bee: 8, equine: 18,
      dog: 12, cat: 9, guinea_pig: 7, pigeon: 8, deer: 5, bison: 2,
    });
    expect(Object.values(counts).reduce((a, b) => a + b, 0)).toBe(226);
  });

  it('has the reason lists, purposes and poultry kinds in their sizes', () => {
    expect([LOSS_REASONS.length, CULL_REASONS.length, SALE_REASONS.length, MISSING_REASONS.length]).toEqual([18, 21, 8, 3]);
    expect(Object.fromEntries(Object.entries(SPECIES_LOSS_REASONS).map(([sp, list]) => [sp, list!.length]))).toEqual({
      rabbit: 17, poultry: 11, bee: 11, sheep: 11, cattle: 9, swine: 6, equine: 7, goat: 19,
    });
    expect(PURPOSES).toHaveLength(12);
    expect(POULTRY_KINDS.map((k) => k.code)).toEqual(Object.keys(SPECIES_PACKS.poultry.incubation!));
  });
});
