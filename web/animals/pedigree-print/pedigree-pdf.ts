// The printed pedigree as a landscape PDF: the breeder block, the animal's particulars, the chart,
// the certification and signature line, and the older ancestors on extra pages.
import { fitText, PdfDoc, textWidth } from '../../documents';
import { usDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { deeperAncestors, pathWords, pedigreePages, type ExtraChart } from '../pedigree';
import type { BoxField } from '../pedigree-card/box-fields';
import { pedigreeName } from '../pedigree-card/pedigree-name';
import { drawPedigreeChart } from './pedigree-chart-pdf';
import {
  farmContactLines, farmName, nameOrTag, pedigreeFarmName, pedigreeHeaderLines, secondFarmName,
} from './pedigree-texts';

const W = 792;
const H = 612;
const M = 30;
const RIGHT = W - M;
const HEADING = [120, 120, 120] as const;
const CERTIFY = [70, 70, 70] as const;
const CONTACT = [51, 51, 51] as const;

export interface PedigreePrint {
  state: AppState;
  unit: Unit;
  gens: number;
  showInbreeding: boolean;
  extraPages: boolean;
  fields: readonly BoxField[];
  logo: Uint8Array | null;
  today: string;
}

/** Draws the breeder block; answers its bottom. */
function breederBlock(pdf: PdfDoc, p: PedigreePrint, first: boolean): number {
  const name = fitText(pedigreeFarmName(p.state), 220, 13, true);
  pdf.text(RIGHT, M, name, 13, { bold: true, align: 'right', color: CONTACT });
  let bottom = M + 13;
  if (!first) return bottom;
  const lines = [secondFarmName(p.state), ...farmContactLines(p.state)].filter((l) => l !== '').map((l) => fitText(l, 220, 9));
  lines.forEach((line, i) => pdf.text(RIGHT, M + 16 + 11 * i, line, 9, { align: 'right', color: CONTACT }));
  if (lines.length > 0) bottom = M + 16 + 11 * lines.length;
  if (p.logo) {
    const widest = Math.max(textWidth(name, 13, true), ...lines.map((l) => textWidth(l, 9)));
    const drawn = pdf.jpeg(p.logo, RIGHT - Math.min(widest, 220) - 10 - 70, M, 70, 70);
    if (drawn) bottom = Math.max(bottom, M + drawn.h);
  }
  return bottom;
}

function footer(pdf: PdfDoc, p: PedigreePrint, k: number, c: number): void {
  if (k === 1) {
    const signed = `Signed: ${'_'.repeat(22)}   Date: ${'_'.repeat(12)}`;
    const signedW = textWidth(signed, 9);
    const certify = `Pedigree from ${farmName(p.state) || 'Barnlow'}'s Barnlow records. The breeder certifies it is correct to the best of their knowledge.`;
    pdf.text(M, H - M - 22, fitText(certify, W - 2 * M - signedW - 12, 8), 8, { color: CERTIFY });
    pdf.text(RIGHT, H - M - 24, signed, 9, { align: 'right', color: CERTIFY });
  }
  pdf.text(W / 2, H - M - 6, `Barnlow Farm Manager · printed ${usDate(p.today)} · Page ${k} of ${c}`, 7, { align: 'center', color: HEADING });
}

function firstPage(pdf: PdfDoc, p: PedigreePrint): void {
  pdf.page();
  pdf.text(M, M, fitText(pedigreeName(p.state, p.unit), 400, 20, true), 20, { bold: true });
  const lines = pedigreeHeaderLines(p.state, p.unit, p.showInbreeding);
  lines.forEach((line, i) => pdf.text(M, 55 + 13 * i, fitText(line, 400, 10), 10, { color: CONTACT }));
  const block = breederBlock(pdf, p, true);
  const rule = Math.max(55 + 13 * lines.length, block) + 4;
  pdf.line(M, rule, RIGHT, rule, { lw: 1.2, color: CONTACT });
  drawPedigreeChart(pdf, p.state, p.unit, p.gens, rule + 8, H - M - 34, p.fields);
}

function extraPage(pdf: PdfDoc, p: PedigreePrint, entries: readonly ExtraChart[]): void {
  pdf.page();
  pdf.text(M, M, fitText(`Continued: ${nameOrTag(p.unit)}'s pedigree`, 440, 16, true), 16, { bold: true });
  const rule = Math.max(52, breederBlock(pdf, p, false)) + 4;
  pdf.line(M, rule, RIGHT, rule, { lw: 1.2, color: CONTACT });
  const C = H - M - 22;
  const weights = entries.map((e) => 2 ** e.gens + 1);
  const unit = (C - rule - 8) / Math.max(17, weights.reduce((a, b) => a + b, 0));
  let top = rule + 8;
  entries.forEach((entry, i) => {
    const end = top + weights[i]! * unit;
    const u = p.state.units.get(entry.uid);
    if (u) {
      const name = fitText(pedigreeName(p.state, u), 300, 11, true);
      pdf.text(M, top, name, 11, { bold: true });
      const where = `${pathWords(entry.path)} in ${nameOrTag(p.unit)}'s pedigree` + (u.tag ? ` · Ear / ID ${u.tag}` : '');
      const after = M + textWidth(name, 11, true) + 6;
      pdf.text(after, top + 1.5, fitText(where, Math.min(500, RIGHT - after), 9), 9, { color: CERTIFY });
      drawPedigreeChart(pdf, p.state, u, entry.gens, top + 15, end - 4, p.fields);
    }
    top = end;
  });
}

/** The pedigree's PDF, titled "Pedigree - <name, else tag>". */
export function pedigreePdf(p: PedigreePrint): Uint8Array {
  const pdf = new PdfDoc(true);
  const extra = p.extraPages ? pedigreePages(deeperAncestors(p.state, p.unit.uid, p.gens)) : [];
  const count = 1 + extra.length;
  firstPage(pdf, p);
  footer(pdf, p, 1, count);
  extra.forEach((entries, i) => {
    extraPage(pdf, p, entries);
    footer(pdf, p, i + 2, count);
  });
  return pdf.bytes(`Pedigree - ${nameOrTag(p.unit)}`);
}
