// One workbook part streamed through an XML parser as it is unpacked: no document tree is built,
// so what the reader keeps is all that a part costs in memory.
import { SaxesParser } from 'saxes';
import { partBytes, type UnpackedSize, type ZipPart } from './zip-entries';
import type { ReadBudget } from './read-budget';

export interface XmlHandlers {
  /** An element opens: its local name and its attributes by their full names. */
  open?: (local: string, attributes: Record<string, string>) => void;
  /** An element closes. */
  close?: (local: string) => void;
  /** Character data (text and CDATA), in document order. */
  text?: (text: string) => void;
}

/** The name without its prefix ("x:row" -> "row"). */
export function localName(name: string): string {
  const colon = name.indexOf(':');
  return colon < 0 ? name : name.slice(colon + 1);
}

/**
 * Feeds the part to the parser piece by piece. Package parts carry no document type
 * declarations, and one that does could ask for entities without end, so it is refused.
 */
export async function parseXmlPart(part: ZipPart, size: UnpackedSize, budget: ReadBudget, on: XmlHandlers): Promise<void> {
  const parser = new SaxesParser({ position: false });
  parser.on('doctype', () => {
    throw new Error('document type declaration');
  });
  const { open, close, text } = on;
  if (open) parser.on('opentag', (tag) => open(localName(tag.name), tag.attributes as Record<string, string>));
  if (close) parser.on('closetag', (tag) => close(localName(tag.name)));
  if (text) {
    parser.on('text', text);
    parser.on('cdata', text);
  }
  const decoder = new TextDecoder();
  for await (const chunk of partBytes(part, size)) {
    budget.checkCancelled();
    parser.write(decoder.decode(chunk, { stream: true }));
  }
  parser.write(decoder.decode());
  parser.close();
}
