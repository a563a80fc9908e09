// What other subsystems use of the documents: the CSV writers, the PDF writer and its
// measuring, base64 for handing files to the host, and the spreadsheet readers.
export { csvCell, csvText, csvFromRows, type CsvValue } from './csv/csv-text';
export { twoDecimals } from './csv/numbers';
export { PdfDoc } from './pdf/pdf-doc';
export { textWidth, fitText, wrapText } from './pdf/measure';
export { jpegInfo } from './pdf/jpeg-info';
export type { Rgb } from './pdf/pdf-text';
export { bytesToBase64, base64ToBytes } from './pdf/base64';
export { readDelimited } from './sheets/delimited';
export { sheetRows, type Sheet } from './sheets/sheet-rows';
export { readSheetDate } from './sheets/sheet-date';
export { readSheetFile } from './sheets/read-sheet-file';
export { zipStored, type ZipPart } from './sheets/zip-write';
export {
  shareMode, onShareFailure, fileBase, pictureBytes, wirePdfButtons, saveIntoExports, shareOnPhone, type PdfHandOff,
} from './pdf/pdf-output';
export { cameraScreen, pictureSource, pictureButtonLabel, CHOOSE_FILE_LINE, type PictureSource } from './camera';
export { deletePictureForGood } from './pictures/delete-for-good';
export { voiceField, wireVoiceFields } from './voice';
export { sendPictureDialog } from './pictures/send-picture-dialog';
export { reviewLine } from './pictures/review-model';
export { taggedYouWords } from './pictures/farm-pictures-model';
export { PICTURE_KINDS } from './pictures/picture-kinds';
export { funPicturesStrip, wireFunPictures } from './pictures/kid-picture-cards';
export { pdfFirstPageText, pdfFileFirstPageText, type PdfTextItem } from './pdf-read/first-page-text';
export { sheetsOrNotice } from './sheets/sheets-or-notice';
